// The check that a monthly payroll discounts the salary advances paid in its
// competence: an advance recorded by a salary-advance calculation (type 8)
// of the competence, with no event of the monthly payroll that discounts
// that kind of advance, would be paid a second time in the net pay; the
// contract is stopped with a message naming it and the missing event. A
// termination does the same with the 13th's advance paid in the year.
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// A kind of advance: the structure of the event that pays it in the advance
// calculation, and the structures of the monthly-payroll events that discount it.
struct TTipoAdiantamento {
  const char* estruturaPaga;
  std::vector<std::string> estruturasDesconto;
  const char* descricaoDesconto;
};

const std::vector<TTipoAdiantamento>& TiposAdiantamento() {
  static const std::vector<TTipoAdiantamento> tipos = {
      {"01.02.01", {"01.02.02", "01.02.03"},
       "desconto do adiantamento salarial (estrutura 01.02.02, valor bruto, ou 01.02.03, valor líquido)"},
      {"01.02.05", {"01.02.06"}, "desconto do adiantamento por vales (estrutura 01.02.06)"},
  };
  return tipos;
}

bool ComecaCom(const std::string& texto, const std::string& inicio) { return texto.rfind(inicio, 0) == 0; }

// 1234.5 -> "1234,50".
std::string Valor(double v) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.2f", v);
  std::string s = texto;
  for (char& ch : s)
    if (ch == '.') ch = ',';
  return s;
}

}  // namespace

const std::set<std::string>& TmoxOCalculo::EstruturasEventosFolhaMensal(int codigoEmpresa) {
  auto achou = FEstruturasFolhaMensal.find(codigoEmpresa);
  if (achou != FEstruturasFolhaMensal.end()) return achou->second;
  std::set<std::string>& estruturas = FEstruturasFolhaMensal[codigoEmpresa];
  auto ds = ExecutarSQL(
      "select distinct E.CODIGOESTRUT from EVENTO E "
      "join EVENTOTIPOCALC T on T.CODIGOEVENTO = E.CODIGOEVENTO and T.CODIGOTIPOCALC = 1 "
      "join EVENTOEMP EE on EE.CODIGOEVENTO = E.CODIGOEVENTO and EE.CODIGOEMPRESA = :CODIGOEMPRESA "
      "and EE.STATUS = 1 where E.CODIGOESTRUT like '01.02.%'",
      "EstruturasDescontoAdiantamento", pl::Variant(codigoEmpresa), true, false);
  for (ds->First(); !ds->Eof(); ds->Next()) estruturas.insert(ds->Fields(0)->AsString());
  return estruturas;
}

void TmoxOCalculo::ValidarDescontoAdiantamento() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfNormal || c.FCalculandoProvisao) return;
  pl::TnClientDataSet* ds = c.FcurCalculoEvento.get();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return;
  const pl::TField* estrut = ds->FieldByName("CodigoEstrut");
  const pl::TField* evento = ds->FieldByName("CodigoEvento");
  const pl::TField* compet = ds->FieldByName("Compet");
  const pl::TField* valor = ds->FieldByName("ValorEvento");
  const pl::TField* tipoCalc = ds->FieldByName("CodigoTipoCalc");
  for (const TTipoAdiantamento& tipo : TiposAdiantamento()) {
    int eventoPago = 0;
    double valorPago = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (!ComecaCom(estrut->AsString(), tipo.estruturaPaga) || tipoCalc->AsInteger() != tncfAdiantSal ||
          std::floor(compet->AsDateTime()) != std::floor(c.FCompet) || valor->AsFloat() == 0)
        continue;
      if (eventoPago == 0) eventoPago = evento->AsInteger();
      valorPago += valor->AsFloat();
    }
    if (eventoPago == 0) continue;
    bool temDesconto = false;
    for (const std::string& e : EstruturasEventosFolhaMensal(c.FCodigoEmpresa))
      for (const std::string& d : tipo.estruturasDesconto)
        if (ComecaCom(e, d)) temDesconto = true;
    if (temDesconto) continue;
    std::string descricao;
    if (c.FCloneCurEvento && c.FCloneCurEvento->Active() && c.FCloneCurEvento->FindKey({pl::Variant(eventoPago)}))
      if (const pl::TField* f = c.FCloneCurEvento->FindField("DESCREVENTO")) descricao = " \"" + f->AsString() + "\"";
    ds->First();
    throw pl::Exception("Contrato " + std::to_string(c.FCodigoFuncContr) + " da empresa " +
                        std::to_string(c.FCodigoEmpresa) + ": recebeu adiantamento na competência " +
                        pl::FormatDateTime("mm/yyyy", c.FCompet) + " (evento " + std::to_string(eventoPago) +
                        descricao + ", " + Valor(valorPago) +
                        "), mas a folha mensal da empresa não tem evento de " + tipo.descricaoDesconto +
                        ". O cálculo do contrato foi interrompido para não pagar o adiantamento de novo; cadastre o "
                        "evento de desconto na folha mensal (tipo de cálculo 1) e na empresa.");
  }
  ds->First();
}

void TmoxOCalculo::ValidarDescontoAdiantamento13Rescisao() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  // The termination's own pass, not the recalculation of its vacation receipts.
  if ((tipo != tncfRescisao && tipo != tncfRescisaoCompl) || c.FRescisao13 != "Proporc" ||
      c.FCalculandoProvisao || c.FCalculandoReciboFeriasResc)
    return;
  pl::TnClientDataSet* ds = c.FcurCalculoEvento.get();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return;
  // The advance the year's calculations recorded (Lei 4.749/1965 art. 3:
  // the termination's 13th discounts it).
  const pl::TField* estrut = ds->FieldByName("CodigoEstrut");
  const pl::TField* evento = ds->FieldByName("CodigoEvento");
  const pl::TField* compet = ds->FieldByName("Compet");
  const pl::TField* valor = ds->FieldByName("ValorEvento");
  const int ano = pl::YearOf(c.FCompet);
  int eventoPago = 0;
  double valorPago = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (!ComecaCom(estrut->AsString(), "04.01.01.01") || pl::YearOf(compet->AsDateTime()) != ano ||
        valor->AsFloat() == 0)
      continue;
    if (eventoPago == 0) eventoPago = evento->AsInteger();
    valorPago += valor->AsFloat();
  }
  ds->First();
  if (eventoPago == 0) return;
  // An event of the discount the termination calculates (a complementary
  // termination takes the termination's events).
  const auto doTipo = [&](int codigo, int t) {
    return container_busca::Localizar(c.FcurEventoTipoCalc, {pl::Variant(codigo), pl::Variant(t)});
  };
  pl::TnClientDataSet* eventos = c.FCloneCurEvento.get();
  if (eventos != nullptr && eventos->Active()) {
    const pl::TField* e = eventos->FieldByName("CODIGOEVENTO");
    const pl::TField* s = eventos->FieldByName("CODIGOESTRUT");
    for (eventos->First(); !eventos->Eof(); eventos->Next())
      if (ComecaCom(s->AsString(), "04.01.01.02") &&
          (doTipo(e->AsInteger(), tipo) ||
           (tipo == tncfRescisaoCompl && doTipo(e->AsInteger(), tncfRescisao))))
        return;
  }
  std::string descricao;
  if (container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(eventoPago)}))
    if (const pl::TField* f = eventos->FindField("DESCREVENTO")) descricao = " \"" + f->AsString() + "\"";
  throw pl::Exception(
      "Contrato " + std::to_string(c.FCodigoFuncContr) + " da empresa " + std::to_string(c.FCodigoEmpresa) +
      ": recebeu o adiantamento do 13º salário em " + std::to_string(ano) + " (evento " +
      std::to_string(eventoPago) + descricao + ", " + Valor(valorPago) +
      "), mas a rescisão não tem evento de desconto do adiantamento do 13º salário (estrutura "
      "04.01.01.02). O cálculo do contrato foi interrompido para não pagar o adiantamento de novo; "
      "cadastre o evento de desconto na rescisão (tipo de cálculo 60).");
}
