/*
 * Both writers load the whole file when it exists, change it in memory and save it back whole, so
 * successive calls gather many employees in one file. The first appends event rows, while the
 * second keeps a running sum per contract. A repeated call for the same employee therefore adds
 * his events or averages again.
 */
#include "wagecore/results/nmoxOGravacaoXML.h"

#include <filesystem>
#include <memory>

#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

// The file's folder, as the messages name it.
std::string Pasta(const std::string& caminho) {
  std::string pasta = std::filesystem::path(caminho).parent_path().string();
  if (!pasta.empty() && pasta.back() != '/') pasta += '/';
  return pasta;
}

// A save error becomes the given message plus the folder; the text of the original cause is
// dropped.
void GravarEmXML(const pl::TnClientDataSet& ds, const std::string& caminho, const char* mensagem) {
  try {
    ds.SaveToFile(caminho);
  } catch (const std::exception&) {
    throw pl::Exception(std::string(mensagem) + Pasta(caminho));
  }
}

// Test of the event kinds that enter the averages (earnings and discounts).
bool EhProventoDesconto(int tipoEvento) { return tipoEvento == 1 || tipoEvento == 3; }

}  // namespace

bool ChecarEstrutura(std::string_view estrutura, std::string_view prefixos) {
  std::size_t inicio = 0;
  while (inicio <= prefixos.size()) {
    // Without another separator the end is the string's size, which lets the last prefix be tested
    // and then ends the loop.
    const std::size_t fim = std::min(prefixos.find(';', inicio), prefixos.size());
    const std::string_view prefixo = prefixos.substr(inicio, fim - inicio);
    if (!prefixo.empty() && estrutura.substr(0, prefixo.size()) == prefixo) return true;
    inicio = fim + 1;
  }
  return false;
}

void GravarCalculoXML(TCalculoContainer& c, const std::string& caminho) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  if (std::filesystem::exists(caminho)) {
    ds->LoadFromFile(caminho);
  } else {
    for (const char* nome : {"CodigoEmpresa", "CodigoFuncContr", "CodigoPerCalculo", "CodigoEvento"})
      ds->AddField(nome, pl::ftInteger);
    for (const char* nome : {"BaseEvento", "ReferEvento", "ValorEvento"}) ds->AddField(nome, pl::ftFloat);
    ds->CreateDataSet();
  }
  for (const auto& ev : c.FEventoCalculado) {
    // This clears the flag on the container's own event, so code that reads it later also sees it
    // as not to be recorded.
    if ((ev->CodigoEvento >= 5041 && ev->CodigoEvento <= 5043) || ev->CodigoEvento > 11999) ev->Gravar = false;
    if (!(ev->Gravar && ev->GravarEvento)) continue;
    ds->AppendRecord({c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoPerCalc, ev->CodigoEvento, ev->Base,
                      ev->Referencia, ev->Valor});
  }
  GravarEmXML(*ds, caminho, "Erro ao tentar salvar o Calculo de Evento no formato XML, no caminho ");
}

void GravarProvisaoXML(TCalculoContainer& c, const std::string& caminho) {
  auto ds = std::make_unique<pl::TnClientDataSet>();
  if (std::filesystem::exists(caminho)) {
    ds->LoadFromFile(caminho);
  } else {
    ds->AddField("CodigoEmpresa", pl::ftInteger);
    ds->AddField("CodigoFuncContr", pl::ftInteger);
    ds->AddField("MediaHoraExtra", pl::ftFloat);
    ds->AddField("MediaValorVar", pl::ftFloat);
    ds->CreateDataSet();
  }
  // FindKey searches by the active index, so this must come first, and its key values follow this
  // field order.
  ds->AddIndex("idxEmpresaFunc", "CodigoEmpresa;CodigoFuncContr");
  ds->SetIndexName("idxEmpresaFunc");

  double horaExtra = 0, valorVar = 0;
  for (const auto& ev : c.FEventoCalculado) {
    if (ChecarEstrutura(ev->CodigoEstrut, "04.02.08;04.02.09")) {
      if (EhProventoDesconto(ev->TipoEvento)) horaExtra += ev->Valor;
    } else if (ChecarEstrutura(ev->CodigoEstrut, "04.02.07")) {
      if (EhProventoDesconto(ev->TipoEvento)) valorVar += ev->Valor;
    }
  }

  // A new row starts from zero so that the additions below serve both cases: a stored 100 plus 50
  // becomes 150.
  if (ds->FindKey({c.FCodigoEmpresa, c.FCodigoFuncContr})) {
    ds->Edit();
  } else {
    ds->Append();
    ds->FieldByName("MediaHoraExtra")->SetAsFloat(0);
    ds->FieldByName("MediaValorVar")->SetAsFloat(0);
  }
  ds->FieldByName("CodigoEmpresa")->SetAsInteger(c.FCodigoEmpresa);
  ds->FieldByName("CodigoFuncContr")->SetAsInteger(c.FCodigoFuncContr);
  ds->FieldByName("MediaHoraExtra")->SetAsFloat(ds->FieldByName("MediaHoraExtra")->AsFloat() + horaExtra);
  ds->FieldByName("MediaValorVar")->SetAsFloat(ds->FieldByName("MediaValorVar")->AsFloat() + valorVar);
  ds->Post();
  GravarEmXML(*ds, caminho, "Erro ao tentar salvar a provisão das Médias do 13° no formato XML, no caminho ");
}
