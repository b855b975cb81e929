/*
 * Downloads time clock files for a company and calculation period, picks the one with the greatest
 * key and feeds it to the movement import. Executar turns the period into a date range, fills the
 * Klem request and lets the controller fetch the files. It then creates the import screen by its
 * registered class name, copies this form's parameters into it and runs it. Nothing is written to
 * the payroll tables here; that work belongs to the screen it starts.
 */
#include "staffdesk/exports-imports/time-clock/nmoxDPImportKlemVigiloMov.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/net/KlemAPI.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

using pl::Variant;

// Executar copies these values across by alias, so the aliases and option numbers have to match
// those of the movement import's own form. The file name is not asked for, since it comes from the
// download.
const pl::ParamItemDef TnmoxDPImportKlemVigiloMov::Form[] = {
    {.Alias = "TipoLayout", .Caption = "Tipo Leiaute", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Leiaute 01=1;Leiaute 02=2;Leiaute 03=3",
     .Hint = "Tipo de Leiaute Arquivo de Movimento (Conforme Outro Sistema Ponto)", .Value = "1",
     .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Hint = "Código do Período de Cálculo",
     .ExprValue = "EXTERNO(\"PEGACODIGOPERCALCULO\" , [])"},
    {.Alias = "UsaEventoRelac", .Caption = "Usar Relacionamento Evento", .Dicionario = "DICSIMNAO",
     .Hint = "Usar Relacionamento de Eventos outros sistemas", .Value = "0"},
    {.Alias = "QuandoEncontrar", .Caption = "Quando Encontrar Evento", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Substituir=1;Ignorar=2;Somar=3",
     .Hint = "Substituir pelo que tem no arquivo, manter o evento já cadastrado, somar os dois", .Value = "1",
     .Tipo = pl::TnTipoValor::Opcao},
};

void TnmoxDPImportKlemVigiloMov::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                  const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos\\12 Tovaris\\01 Klem";
  a.SetCaption("KLEM - Importação Variáveis Ponto");
  a.MenuIndex = 3;
}

std::span<const pl::ParamItemDef> TnmoxDPImportKlemVigiloMov::FormParams() const { return Form; }

void TnmoxDPImportKlemVigiloMov::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnmoxDPImportKlemVigiloMov::Executar() {
  pl::TnDMDovodOroza::Executar();
  const int empresa = pl::StrToIntDef(pl::Trim(Param("CodigoEmpresa")), 0);
  const int periodo = pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0);
  // The two dates come back as an array in the order of the field list, so index 0 is the start
  // and index 1 the end.
  const Variant datas = pl::TnDMSQLDataSet().PegarValorCampo(
      "PERIODOCALCULO", "DATAINICIALFOLHA,DATAFINALFOLHA",
      "CODIGOEMPRESA = " + pl::ValorParaSQL(Variant(empresa)) + " AND CODIGOPERCALCULO = " +
          pl::ValorParaSQL(Variant(periodo)));
  // A period that is not found, or a blank date, gives date 0 instead of an error, and the request
  // is still sent.
  auto data = [&](int i) {
    return datas.IsArray() && !pl::VarIsNullOrBlank(datas[i]) ? datas[i].AsDateTime() : pl::TDateTime(0);
  };
  pl::TRecordParametrosKlem r;
  r.Tipo = 2;
  r.CodigoEmpresa = Param("CodigoEmpresa");
  r.Situacao = "1";
  r.DataInicial = data(0);
  r.DataFinal = data(1);
  r.Codigos = {"700"};
  r.Baixar = true;
  r.CodigosExtras = {"700"};
  std::unique_ptr<pl::TnKlemAPIController> klem = pl::CriarKlemAPIController();
  klem->SetRecordKlem(r);
  klem->BaixarArquivos();
  // This refers to data held by the controller, so it is read after the download and while klem is
  // still alive.
  const auto& arquivos = klem->GetRecordKlem().Arquivos;
  // Leaving here also guarantees that chaves.back() below has an element to return.
  if (arquivos.empty()) {
    pl::nMessageDlg("Não existem arquivos para importar com o filtro selecionado", pl::mtInformation, {"OK"});
    return;
  }
  // The newest file: the last key in ordinal order.
  std::vector<std::string> chaves;
  for (const auto& [k, v] : arquivos) chaves.push_back(k);
  std::sort(chaves.begin(), chaves.end());
  const std::string nomeArq = arquivos.at(chaves.back()).NomeLocal;

  // Declared before the import screen is created, so it is destroyed on every way out, including a
  // failed cast or an exception from its Executar.
  struct Liberar {
    ~Liberar() { pl::DestruirDM("TnmoxDPImportVigiloMov"); }
  } liberar;
  auto* mov = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDM("TnmoxDPImportVigiloMov"));
  if (!mov) throw pl::Exception("TnmoxDPImportVigiloMov: não disponível ainda");
  mov->CriarForm();
  mov->SetMsgTreeExibir(true);
  mov->SetMsgTreeLista(GetMsgTreeLista());
  for (const char* a : {"TipoLayout", "CodigoEmpresa", "CodigoPerCalculo", "UsaEventoRelac", "QuandoEncontrar"})
    mov->SetControlValues(a, Param(a));
  // The parameters must all be set before Executar, which reads them by alias.
  mov->SetControlValues("NomeArq", nomeArq);
  mov->Executar();
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPImportKlemVigiloMov);
