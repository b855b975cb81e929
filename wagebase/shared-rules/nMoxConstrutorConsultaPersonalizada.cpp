/*
 * Shapes a personalised query by adding joins, join filters, where conditions and panel parameters
 * to what the base builder produces; each override runs the inherited step first.
 * AfterConstruction loads the table of histories that the join filter later consults. The panel
 * ties the steps together: OnCriarParametrosProcesso adds the issue date and dismissal parameters,
 * and OnIncluirFiltroAdicionalJoin reads them back, so on a panel the parameters must exist before
 * the joins are written. The where conditions added here depend on which modules the query holds.
 */
#include "wagebase/shared-rules/nMoxConstrutorConsultaPersonalizada.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"

using namespace pl;

namespace {

constexpr const char* kCadastro = kTipoDMCadastro;
constexpr const char* kEmpresa = "TnMoxDMCfgEmpresaMox";
constexpr const char* kEstab = "TnMoxDMCfgEstabMox";
constexpr const char* kFuncContrato = "TnMoxDMFuncContrato";
constexpr const char* kFuncSalario = "TnMoxDMFuncSalario";

constexpr const char* kParamDataEmissao = "pDataEmissao";
constexpr const char* kParamListarDemitidos = "pListarDemitidos";

// Ties a history class to the columns that date its entries; an empty fim marks a history whose
// entries have a start only.
struct THistorico {
  const char* classe;
  const char* inicio;
  const char* fim;
};
constexpr THistorico kHistoricos[] = {
    {"TnMoxDMFuncEscala", "DATAINICIAL", ""},
    {"TnMoxDMFuncCargo", "DATAINICIAL", ""},
    {"TnMoxDMFuncSindicato", "DATAINICIAL", ""},
    {"TnMoxDMFuncSalario", "DATAINICIAL", ""},
    {"TnMoxDMFuncAdicional", "DATAINICIAL", ""},
    {"TnMoxDMFuncQualif", "DATAINICIAL", ""},
    {"TnMoxDMFuncExameMed", "DATAEXAME", ""},
    {"TnMoxDMFuncLocalCtb", "DATAOPCAO", ""},
    {"TnMoxDMFuncSeguro", "DATAINICIAL", ""},
    {"TnMoxDMPeriodoAquis", "DATAINICIAL", ""},
    {"TnMoxDMFuncLocal", "DATATRANSF", ""},
    {"TnMoxDMFuncCTPS", "DATAINICIAL", ""},
    {"TnMoxDMFuncPlanoSaudeDepend", "DATAINICIAL", ""},
    {"TnMoxDMFuncPlanoSaudeDespesa", "DATAINICIAL", ""},
    {"TnMoxDMFuncOutraEmp", "DATAINICIAL", "DATAFINAL"},
    {"TnMoxDMAfastamento", "DATAAFAST", "DATATERMINO"},
    {"TnMoxDMFuncContratoProf", "DATAINICIAL", "DATAFINAL"},
    {"TnMoxDMFuncEstabil", "DATAINICIAL", "DATAFINAL"},
    {"TnMoxDMFuncAnuidade", "INICIOANUIDADE", "DATAFINAL"},
    {"TnMoxDMFuncPlanoSaude", "DATAINICIAL", "DATAFINAL"},
};

// Restrictions of the tax-debit tables, in the order they are written.
struct TRestricao {
  const char* classe;
  // Each condition starts with the dot that follows the alias; nullptr fills a slot with no
  // condition.
  const char* condicoes[2];
};
constexpr TRestricao kRestricoes[] = {
    {"TnMoxDMImpostoCalculo", {".COMPROCESSO = '1' ", nullptr}},
    {"TnCtrDMDebitoGPSEmpresa", {".TIPOGPS in (1, 2, 3, 4, 9, 10) ", ".FORMADEBITO <> 1 "}},
    {"TnCtrDMDebitoFGTS", {".FORMADEBITO <> 1 ", nullptr}},
    {"TnCtrDMDebitoSindicalEmpresa", {".TIPODEBITO = 1 ", ".FORMADEBITO <> 1 "}},
    {"TnCtrDMDebitoSindicalFunc", {".TIPODEBITO = 2 ", ".FORMADEBITO <> 1 "}},
    {"TnCtrDMDebitoSindicalTerc", {".TIPODEBITO = 3 ", ".FORMADEBITO <> 1 "}},
};

std::string DataSQL(TDateTime d) { return ValorParaSQL(Variant::FromDate(std::floor(d)), kTipoCampoData); }

}  // namespace

TnMoxConstrutorConsultaPersonalizada::~TnMoxConstrutorConsultaPersonalizada() { FDicHistoricosCampos.clear(); }

void TnMoxConstrutorConsultaPersonalizada::AfterConstruction() {
  TnConstrutorConsultaPersonalizada::AfterConstruction();
  for (const THistorico& h : kHistoricos)
    FDicHistoricosCampos[h.classe] = std::make_unique<TFiltroHistoricoPeriodo>(h.inicio, h.fim);
}

const TFiltroHistoricoPeriodo* TnMoxConstrutorConsultaPersonalizada::FiltroHistorico(
    std::string_view nomeClasse) const {
  auto it = FDicHistoricosCampos.find(std::string(nomeClasse));
  return it == FDicHistoricosCampos.end() ? nullptr : it->second.get();
}

void TnMoxConstrutorConsultaPersonalizada::OnIncluirJoinLigacao(TnListaJoin& joins, std::string_view tipo) {
  TnConstrutorConsultaPersonalizada::OnIncluirJoinLigacao(joins, tipo);
  auto dm = [&](const char* classe) { return Consulta().FindDM(classe, kCadastro); };
  joins.Add(dm(kEmpresa), dm(kEstab), "CODIGOEMPRESA", "CODIGOEMPRESA");
  joins.Add(dm("TnMoxDMFuncPerCalculo"), dm(kFuncContrato), "CODIGOEMPRESA;CODIGOFUNCCONTR",
            "CODIGOEMPRESA;CODIGOFUNCCONTR");
  joins.Add(dm(kEmpresa), dm(kFuncContrato), "CODIGOEMPRESA", "CODIGOEMPRESA");
  // Position 0 puts the pair ahead of the joins gathered so far; the second Insert lands before
  // the first, so the cost centre pair is asked for at the head.
  joins.Insert(0, dm("TnMoxDMFuncLocal"), dm("TnKivDCEstab"), "CODIGOEMPRESA;CODIGOESTAB",
               "CODIGOEMPRESA;CODIGOESTAB");
  joins.Insert(0, dm("TnCtbDMCentroCusto"), dm("TnMoxDMEventoVariavel"), "CODIGOEMPRESA;CODIGOCENTROCUSTO",
               "CODIGOEMPRESA;CODIGOCENTROCUSTO");
  // Runs last, because it connects just the modules that none of the joins above has touched.
  VirtualConnectCadastrosEmpresaFilialSemConexao(joins);
}

void TnMoxConstrutorConsultaPersonalizada::VirtualConnectCadastrosEmpresaFilialSemConexao(TnListaJoin& joins) {
  TnDMConsulta* empresa = Consulta().FindDM(kEmpresa, kCadastro);
  TnDMConsulta* estab = Consulta().FindDM(kEstab, kCadastro);
  for (int i = 0; i < Consulta().Count(); ++i) {
    TnDMConsulta& dm = Consulta().DM(i);
    if (!SameText(dm.Tipo(), kCadastro) || SameText(dm.ClassName(), kEmpresa) || SameText(dm.ClassName(), kEstab))
      continue;
    if (joins.ContemAlgumJoin(&dm) || !dm.FindCampo("CODIGOEMPRESA")) continue;
    // A module that carries an establishment code is tied by both columns; by company alone it
    // would match every establishment of the company.
    if (dm.FindCampo("CODIGOESTAB"))
      joins.Add(&dm, estab, "CODIGOEMPRESA;CODIGOESTAB", "CODIGOEMPRESA;CODIGOESTAB");
    else
      joins.Add(&dm, empresa, "CODIGOEMPRESA", "CODIGOEMPRESA");
  }
}

TDateTime TnMoxConstrutorConsultaPersonalizada::DataEmissao() const {
  const TnpqParamItem* item = Painel() ? Painel()->ParamUnCheck(kParamDataEmissao) : nullptr;
  // An unset parameter counts like a missing one: both fall back to the present moment, whose time
  // DataSQL later drops.
  if (item && !item->IsNull()) return item->GetAsDate();
  return Now();
}

void TnMoxConstrutorConsultaPersonalizada::OnIncluirFiltroAdicionalJoin(const TnDMConsulta& dmJoin,
                                                                        const TnDMConsulta& outro,
                                                                        std::string& join) {
  TnConstrutorConsultaPersonalizada::OnIncluirFiltroAdicionalJoin(dmJoin, outro, join);
  // A panel without the issue date switches off all the filters below, the dismissal one included;
  // with no panel at all the histories are filtered by today's date.
  if (Painel() && !Painel()->ParamExists(kParamDataEmissao)) return;

  const std::string& a = dmJoin.Alias();
  // The subquery reads the same table again, so it needs an alias of its own: T3 gives FHT3.
  const std::string fh = "FH" + a;
  const std::string& t = dmJoin.GetNomeTabela();
  if (const TFiltroHistoricoPeriodo* h = FiltroHistorico(dmJoin.ClassName())) {
    const std::string& s = h->DataInicial();
    const std::string& e = h->DataFinal();
    const std::string x = DataSQL(DataEmissao());
    // Joins one start date per contract: the latest among the entries that fit the issue date.
    // With open entries from 1 January and 1 June and an issue date of 10 March, the January one
    // joins. When none fits, Max is null and the equality does not hold. The parenthesis opened
    // here is closed in both branches below.
    join += " and " + a + "." + s + " = " + " (" + " Select Max(" + fh + "." + s + ") " + " from " + t + " " + fh +
            " where " + fh + ".CodigoEmpresa = " + a + ".CodigoEmpresa " + " and " + fh +
            ".CodigoFuncContr = " + a + ".CodigoFuncContr ";
    // A closed period must contain the date and an open one must have begun earlier; histories
    // with no end column need only the start test.
    if (!e.empty())
      join += " and ((" + x + " between " + fh + "." + s + " and " + fh + "." + e + ") " + " or (" + fh + "." + s +
              " < " + x + " and " + fh + "." + e + " is null))" + ")";
    else
      join += " and " + fh + "." + s + " < " + x + " ) ";

    // The last sequence of the start date, for the histories that number
    // their entries of one date.
    if (!SameText(dmJoin.ClassName(), kFuncSalario) && dmJoin.FindCampo("SEQ") && dmJoin.FindCampo("DATAINICIAL"))
      join += " and " + a + ".SEQ = " + " (" + " Select Max(" + fh + ".SEQ ) " + " from " + t + " " + fh +
              " where " + fh + ".CodigoEmpresa = " + a + ".CodigoEmpresa " + " and " + fh +
              ".CodigoFuncContr = " + a + ".CodigoFuncContr " + " and " + fh + ".DataInicial = " + a +
              ".DataInicial " + ")";
  }

  if (SameText(dmJoin.ClassName(), kFuncContrato) && Painel()) {
    const TnpqParamItem* dem = Painel()->ParamUnCheck(kParamListarDemitidos);
    // A blank date adds no condition. With 1 March, contracts still open or ended on or after that
    // day join, and one ended 28 February does not.
    if (dem && !Trim(dem->GetAsString()).empty())
      join += " and ((" + a + ".DATADEM is null) or " + "(" + a + ".DATADEM >= " + DataSQL(dem->GetAsDate()) +
              ") ) ";
  }
}

void TnMoxConstrutorConsultaPersonalizada::OnIncluirWhereAdicional(std::string_view tipo, std::string& where) {
  TnConstrutorConsultaPersonalizada::OnIncluirWhereAdicional(tipo, where);
  // Taken before the loop: text from the inherited step is extended with "and", while a clause
  // begun here needs the keyword put in front once.
  const bool vazio = where.empty();
  for (const TRestricao& r : kRestricoes) {
    const TnDMConsulta* dm = Consulta().FindDM(r.classe, tipo);
    if (!dm) continue;
    for (const char* c : r.condicoes) {
      if (!c) continue;
      if (!where.empty()) where += " and ";
      where += dm->Alias() + c;
    }
  }
  // For TnCtrDMDebitoFGTS alone under alias T2, the result is " where T2.FORMADEBITO <> 1 ".
  if (vazio && !where.empty()) where = " where " + where;
}

void TnMoxConstrutorConsultaPersonalizada::OnCriarParametrosProcesso() {
  TnConstrutorConsultaPersonalizada::OnCriarParametrosProcesso();
  if (Consulta().NaoCriarParametrosProcesso || !Painel()) return;
  // An existing parameter is left as it is, so a repeated call adds no second one.
  if (!Painel()->ParamExists(kParamDataEmissao))
    Painel()->AddParam(ParamItemDef{.Alias = kParamDataEmissao,
                                    .Caption = "Data de Emissão",
                                    .Dicionario = "DICDATA",
                                    .CtrlType = ntcActData,
                                    .Hint = "Informe da data de emissão para pesquisa nos históricos",
                                    .Requerid = true});
  // The dismissal filter acts on the contract's DATADEM, so the parameter is offered just when the
  // contract module is in the query.
  if (Consulta().UsaDM(kFuncContrato, kCadastro) && !Painel()->ParamExists(kParamListarDemitidos))
    Painel()->AddParam(ParamItemDef{.Alias = kParamListarDemitidos,
                                    .Caption = "Listar Demitidos a partir de",
                                    .Dicionario = "DICDATA",
                                    .CtrlType = ntcAuto,
                                    .Hint = "Retorna somente os CODIGOFUNCCONTR quando a FUNCCONTRATO.DATADEM FOR "
                                            "NULA OU >= a data informada no campo"});
}
