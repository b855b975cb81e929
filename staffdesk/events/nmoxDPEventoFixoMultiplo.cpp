/*
 * Includes, updates or deletes fixed events for many contracts at once, according to the type
 * chosen on the screen. Executar reads the competences, runs the common checks and hands over to
 * Incluir, Atualizar or Excluir. Each of these reads its rows through GerarSQL before it opens its
 * own transaction, and rolls that back if anything raises. GerarSQL depends on the competences
 * that Executar stored, so it can't be called earlier. Notices gather in FAvisos and are listed
 * when Executar ends, by whatever way. FRegAlterados and FEmpresasGravadas record what was written
 * and drive the closing warnings.
 */
#include "staffdesk/events/nmoxDPEventoFixoMultiplo.h"

#include <map>
#include <set>
#include <tuple>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/events/EventosMultiplosComum.h"

namespace staffdesk {

using namespace eventos;

// The numbers in the value lists are what the code tests: Tipo 1, 2 and 3 select the operation,
// and in AtualizarIncluir 1 stands for the value and 2 for the reference. A check list holds its
// ticked numbers joined by semicolons, such as "1;2".
const pl::ParamItemDef TnMoxDPEventoFixoMultiplo::Form[] = {
    {.Alias = "Tipo", .Caption = "Tipo", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Incluir=1;Atualizar=2;Excluir=3"},
    {.Alias = "AtualizarIncluir", .Caption = "Atualizar/Incluir", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Valor=1;Referência=2"},
    {.Alias = "Referencia", .Caption = "Referência", .CtrlType = pl::ntcCheckListBox,
     .CtrlNameValues = "Hora=1;Valor=2;Percentual=3;Dia=4;Unidade=5;Média=6;Imposto=7"},
    {.Alias = "PercentualAumento", .Caption = "Percentual Aumento", .Dicionario = "DICVALOR"},
    {.Alias = "ValorRef", .Caption = "Valor/Referência Evento", .Dicionario = "DICVALOR"},
    {.Alias = "Eventos", .Caption = "Eventos", .Dicionario = "CodigoEventoMenor", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CompetInicial", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CompetFinal", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CodigoGrupoProc", .Caption = "Grupo Processamento", .Dicionario = "CodigoGrupoProc",
     .Consult = "nmoxDCGrupoProcessam"},
    {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .Consult = "nkivDCEmpresa",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "Estabs", .Caption = "Filiais", .Dicionario = "CodigoEstab", .Consult = "nkivDCEstab",
     .ConsultFields = "CodigoEstab", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "Organs", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .Consult = "nmoxDCOrganograma",
     .ConsultFields = "ClassifOrgan", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "Funcs", .Caption = "Contratos", .Dicionario = "CodigoFuncContr", .Consult = "nmoxDCFuncionario",
     .ConsultFields = "CodigoFuncContr", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "Sinds", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .Consult = "nmoxDCSindicato",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "TiposContrs", .Caption = "Tipos Contratos", .Dicionario = "TIPOCONTRATO_CODIGOTIPOCONTR",
     .Consult = "nmoxDCTipoContrato", .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
};

void TnMoxDPEventoFixoMultiplo::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                 const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "04 Cálculo\\030 Eventos Fixos";
  a.SetCaption("Múltiplos Eventos Fixos");
  a.MenuIndex = 40;
}

std::span<const pl::ParamItemDef> TnMoxDPEventoFixoMultiplo::FormParams() const { return Form; }

void TnMoxDPEventoFixoMultiplo::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  // Each operation commits on its own, before it says it is done.
  SetNaoCriarTrans(true);
  // Without an active calculation period this is 0; it is only handed on to
  // ValidarEventoHoraExtra.
  FCodigoPerCalculo = pl::StrToIntDef(pl::PegarValorExternalVar("gCodigoPerCalculo"), 0);
}

void TnMoxDPEventoFixoMultiplo::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
  Item("Tipo").SetValue("1");
  // The handler is called directly so that the enabled fields agree with the type just set. It
  // comes before the defaults below because it may itself rewrite other items.
  npqDovodOrozaParamChange(Item("Tipo"));
  Item("AtualizarIncluir").SetValue("1;2");
  Item("Empresas").SetValue(pl::PegarValorExternalVar("gCodigoEmpresa"));
}

// Keeps the typed amount and the percentage increase from being used together. With type 2 and a
// percentage of 10, ValorRef is disabled and zeroed; clearing the percentage enables it again,
// still at 0. Type 1 has no stored amount to raise, so its percentage is forced to 0. Type 3 uses
// neither.
void TnMoxDPEventoFixoMultiplo::RegraValorRef() {
  const int tipo = pl::StrToIntDef(Param("Tipo"), 0);
  if (tipo == 1) Item("PercentualAumento").SetValue("0");
  const bool on = (tipo == 1 || tipo == 2) && pl::StrToFloatDef(Param("PercentualAumento"), 0) == 0;
  EdEnabledField("ValorRef", on);
  if (!on) Item("ValorRef").SetValue("0");
}

void TnMoxDPEventoFixoMultiplo::npqDovodOrozaParamChange(pl::TnpqParamItem& item) {
  const std::string alias = pl::UpperCase(item.Alias);
  if (alias == "TIPO") {
    const int tipo = pl::StrToIntDef(Param("Tipo"), 0);
    EdEnabledField("AtualizarIncluir", tipo == 1 || tipo == 2);
    EdEnabledField("Referencia", tipo == 2);
    EdEnabledField("PercentualAumento", tipo == 2);
    RegraValorRef();
    // Changing to update ticks the seven reference kinds, so the kind filter starts at its widest
    // and the user narrows it.
    if (tipo == 2) Item("Referencia").SetValue("1;2;3;4;5;6;7");
  } else if (alias == "PERCENTUALAUMENTO") {
    RegraValorRef();
  }
}

// Checks what can be judged while the screen is being filled in. The order of the two competences
// and the need for an amount are left to Executar.
void TnMoxDPEventoFixoMultiplo::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  ValidarEmprestimo(Item("Eventos"), Param("Eventos"));
  ValidarEventosCadastrados(Item("Eventos"), Param("Eventos"));
  ValidarValorRef(Item("ValorRef"), Param("ValorRef"));
  ValidarAtualizarIncluir(Item("AtualizarIncluir"), pl::StrToIntDef(Param("Tipo"), 0));
  ValidarCompetencia(Item("CompetInicial"), Param("CompetInicial"));
  ValidarCompetencia(Item("CompetFinal"), Param("CompetFinal"));
}

// Builds the selection for one operation. Type 1 returns contracts, types 2 and 3 return stored
// fixed events, and the column lists differ accordingly. A contract or fixed event may come back
// more than once, so readers must group the rows.
std::string TnMoxDPEventoFixoMultiplo::GerarSQL(int tipo) const {
  const bool incluir = tipo == 1;
  const std::string hoje = pl::DataParaSQL(pl::DataAtual());
  // Alias that owns the company and contract columns in the calculation join further down.
  const std::string base = incluir ? "F" : "EF";
  std::string s;
  if (incluir)
    s = "Select F.CodigoEmpresa, F.CodigoFuncContr, FF.TEMCALCULO, FF.Compet  from FuncContrato F";
  else
    s = "Select EF.CodigoEmpresa, EF.CodigoFuncContr, EF.CodigoEvento, EF.Seq, EF.ReferEvento, EF.ValorEvento, "
        "EF.OrigemDado, EF.CodigoProfTipoAula, EF.CodigoCentroCusto, EF.CodigoOutEmp, EF.CompetInicial, "
        "EF.CompetFinal, FF.TEMCALCULO, FF.COMPET "
        "from EventoFixo EF join FuncContrato F on F.CodigoEmpresa = EF.CodigoEmpresa and F.CodigoFuncContr = "
        "EF.CodigoFuncContr";
  // The union and place rows in force today: the latest not after today.
  // Firebird runs the MAX of a correlated subquery once per candidate row;
  // "none later up to today" names the same rows and is far cheaper there.
  const auto* con = pl::nDMConexao();
  // Both forms use inner joins: a contract with no union row or no place row up to today drops out
  // of the selection.
  if (con && con->PegarTipoCon() == pl::TTipoCon::FireBird)
    s += " join FuncSindicato FS on FS.CodigoEmpresa = F.CodigoEmpresa and FS.CodigoFuncContr = F.CodigoFuncContr"
         " and FS.DataInicial <= " + hoje + " and not exists (select 1 from FuncSindicato FS2 where FS2.CodigoEmpresa = "
         "FS.CodigoEmpresa and FS2.CodigoFuncContr = FS.CodigoFuncContr and FS2.DataInicial > FS.DataInicial"
         " and FS2.DataInicial <= " + hoje + ")"
         " join FuncLocal FL on FL.CodigoEmpresa = F.CodigoEmpresa and FL.CodigoFuncContr = F.CodigoFuncContr"
         " and FL.DataTransf <= " + hoje + " and not exists (select 1 from FuncLocal FL2 where FL2.CodigoEmpresa = "
         "FL.CodigoEmpresa and FL2.CodigoFuncContr = FL.CodigoFuncContr and FL2.DataTransf > FL.DataTransf"
         " and FL2.DataTransf <= " + hoje + ")";
  else
    s += " join FuncSindicato FS on FS.CodigoEmpresa = F.CodigoEmpresa and FS.CodigoFuncContr = F.CodigoFuncContr"
         " and FS.DataInicial = (select max(FS2.DataInicial) from FuncSindicato FS2 where FS2.CodigoEmpresa = "
         "F.CodigoEmpresa and FS2.CodigoFuncContr = F.CodigoFuncContr and FS2.DataInicial <= " + hoje + ")"
         " join FuncLocal FL on FL.CodigoEmpresa = F.CodigoEmpresa and FL.CodigoFuncContr = F.CodigoFuncContr"
         " and FL.DataTransf = (select max(FL2.DataTransf) from FuncLocal FL2 where FL2.CodigoEmpresa = "
         "F.CodigoEmpresa and FL2.CodigoFuncContr = F.CodigoFuncContr and FL2.DataTransf <= " + hoje + ")";
  // One row comes back per calculated competence from the typed start on, so a fixed event
  // calculated in March and April appears twice. The left join keeps those without calculation,
  // with TEMCALCULO null. When no start was typed the comparison with NULL is never true, and no
  // calculation is reported at all.
  s += " left join (select distinct FP.CodigoEmpresa, FP.CodigoFuncContr, cast(1 as integer) as TEMCALCULO, P.Compet"
       " from funcpercalculo FP join PeriodoCalculo P on P.CodigoEmpresa = FP.CodigoEmpresa and P.CodigoPerCalculo"
       " = FP.CodigoPerCalculo where P.Compet >= " +
       (FCompetInicial ? pl::DataParaSQL(FCompetInicial) : std::string("NULL")) + ") FF on FF.CodigoEmpresa = " +
       base + ".CodigoEmpresa and FF.CodigoFuncContr = " + base + ".CodigoFuncContr";
  const std::string refer = ReferenciasEscolhidas(Param("Referencia"));
  if (!incluir && !refer.empty()) s += " join Evento E  on EF.CodigoEvento = E.CodigoEvento ";
  const int grupo = pl::StrToIntDef(Param("CodigoGrupoProc"), 0);
  // Either branch opens the "where", so the conditions below can all continue with "and". The
  // group join must therefore stay the last join of the statement.
  if (grupo >= 1)
    s += " join GrupoEmpresa GE on F.CodigoEmpresa = GE.CodigoEmpresaProc where GE.CodigoGrupoProc = " +
         pl::InteiroParaSQL(grupo);
  else
    s += " where 1 = 1 ";
  auto cond = [&](const char* coluna, const char* alias, int kind = pl::tiNumeric) {
    s += pl::FilterInterval(coluna, Param(alias), kind) + " ";
  };
  if (!incluir) cond("EF.CodigoEvento", "Eventos");
  if (tipo == 2 && !refer.empty()) s += "and (E.ReferEvento IN (" + refer + ")) ";
  cond(incluir ? "F.CodigoEmpresa" : "EF.CodigoEmpresa", "Empresas");
  cond("FL.CodigoEstab", "Estabs");
  cond("FL.ClassifOrgan", "Organs", pl::tiString);
  cond(incluir ? "F.CodigoFuncContr" : "EF.CodigoFuncContr", "Funcs");
  cond("FS.CodigoSind", "Sinds");
  cond("F.CodigoTipoContr", "TiposContrs");
  // A typed start picks the rows that begin in exactly that month. When both are typed the end is
  // not compared, because Atualizar takes it as the new end to store. An end alone picks the rows
  // that finish in that month, and with neither typed the period does not restrict the selection.
  if (!incluir) {
    if (FCompetInicial && FCompetFinal)
      s += " and (EF.CompetInicial = " + pl::DataParaSQL(FCompetInicial) + ")";
    else if (FCompetInicial)
      s += " and EF.CompetInicial = " + pl::DataParaSQL(FCompetInicial);
    else if (FCompetFinal)
      s += " and EF.CompetFinal = " + pl::DataParaSQL(FCompetFinal);
  }
  // The rows of one fixed event stay together (all its calculated competences).
  s += incluir ? " and (F.DATADEM is null)  order by 1, 2" : " order by 1, 2, 3, 4";
  return s;
}

namespace {

// A date of 0 means "no competence" throughout this code and is stored as null. DataCampo does the
// reverse when reading and also drops the time of day, so that competences compare equal.
pl::Variant DataOuNulo(pl::TDateTime d) { return d ? pl::Variant::FromDate(d) : pl::Variant::Null(); }
pl::TDateTime DataCampo(pl::TnClientDataSet& ds, const char* campo) {
  auto* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : pl::DateOf(f->AsDateTime());
}
std::string MesAno(pl::TDateTime d) { return pl::FormatDateTime("mm/yyyy", d); }

// What Incluir needs to know of a row already stored. FinalGravado is the end as stored, 0 when
// open; Final falls back to the start in that case. An open row that starts in January has Final
// in January and FinalGravado 0.
struct TExistente {
  pl::TDateTime Inicial = 0, Final = 0, FinalGravado = 0;
  int Seq = 0, Origem = 0;
  double Valor = 0, Refer = 0;
};

}  // namespace

void TnMoxDPEventoFixoMultiplo::Executar() {
  pl::TnDMDovodOroza::Executar();
  // The results of an earlier run are cleared, since they decide the warnings and the final
  // message of this one.
  FRegAlterados = false;
  FEmpresasGravadas.clear();
  FTipoOperacao = pl::StrToIntDef(Param("Tipo"), 0);
  FAvisos = std::make_unique<pl::TnAviso>(GetMsgTreeLista());
  // Lists the notices on each way out, including the early return and the exceptions thrown below.
  // The destructor may run while an exception is already unwinding, so an error raised by the
  // listing is swallowed instead of ending the program.
  struct TListar {
    TnMoxDPEventoFixoMultiplo* t;
    ~TListar() {
      try {
        if (t->FAvisos) t->FAvisos->Listar();
      } catch (...) {
      }
      t->FAvisos.reset();
    }
  } listar{this};
  if (pl::Trim(Param("Eventos")).empty()) throw pl::EnParam(Item("Eventos"), "O Código do Evento não pode ser vazio!");
  if (FTipoOperacao == 2) ValidarPercentualAumento(Item("PercentualAumento"), Param("PercentualAumento"));
  ExigirValorRef(Item("ValorRef"), Param("ValorRef"), FTipoOperacao, Param("PercentualAumento"));
  // Must precede the operations: GerarSQL and the row checks read these two fields, and 0 means
  // that the competence was not typed.
  FCompetInicial = LerCompetencia(Param("CompetInicial"));
  FCompetFinal = LerCompetencia(Param("CompetFinal"));
  if (FCompetInicial && FCompetFinal && FCompetFinal < FCompetInicial)
    throw pl::EnParam(Item("CompetFinal"), "A competência final não pode ser menor que a competência inicial.");
  // Stops before anything is read for the operation; the notices gathered so far are still listed
  // by the guard above.
  if (!ConferirEventosInativos(*FAvisos, Param("Empresas"), Param("Eventos"))) return;
  bool ok = true;
  switch (FTipoOperacao) {
    case 1: ok = Incluir(); break;
    case 2: ok = Atualizar(); break;
    case 3: ok = Excluir(); break;
    default: break;
  }
  // Fixed events stored into competences eSocial has closed reach neither
  // eSocial nor the net paid until they are reopened.
  if (FRegAlterados) AvisarCompetenciasFechadas();
  // Reached only when the operation did not raise. The screens that show fixed events are
  // refreshed even if no row was written.
  pl::AtualizarDM("TnMoxDMEventoFixo");
  pl::AtualizarDM("TnMoxDCEventoFixo");
  pl::AtualizarDM("TnMoxDMEventoFixoPaiFunc");
  pl::AtualizarDM("TnMoxDMEventoFixoPaiEvento");
  pl::AtualizarDM("TnMoxDMEventoFixo", "PaiEvento_Sufix");
  pl::AtualizarDM("TnMoxDMEventoFixo", "PaiFunc_Sufix");
  // A false result does not mean that nothing was recorded: Incluir and Atualizar skip a refused
  // event and commit the rest. When the result is true but no row changed, neither message is
  // added and the notices alone explain the outcome.
  if (!ok)
    FAvisos->AddErro("Operação realizada com erros!");
  else if (FRegAlterados)
    FAvisos->AddConfirmacao("Operação realizada com sucesso!");
}

// Checks each month of the recorded period for each company written. From November to February,
// for example, four months are checked per company. If no start was typed and no active competence
// can be read, there is nothing to check.
void TnMoxDPEventoFixoMultiplo::AvisarCompetenciasFechadas() {
  pl::TDateTime de = FCompetInicial;
  if (!de) {
    // Without a competence typed, the module's active one.
    pl::TDateTime d = 0;
    if (pl::TryStrToDateTime(pl::Trim(pl::PegarValorExternalVar("gCompetCalculo")), d))
      de = pl::StartOfTheMonth(d);
  }
  if (!de) return;
  for (const int empresa : FEmpresasGravadas) {
    pl::TDateTime ate = FCompetFinal;
    // An open end reaches every closing recorded from the start on.
    if (!ate) {
      auto ds = pl::ExecutarSQL("SELECT MAX(COMPET) FROM ESOCIALDADOSS1299 WHERE CODIGOEMPRESA = :E",
                                pl::Variant(empresa));
      // MAX over no rows gives a null, which becomes 0 here and keeps the loop below from running:
      // a company without closings gets no warning.
      ate = ds->IsEmpty() || ds->Fields(0)->IsNull() ? 0 : pl::StartOfTheMonth(ds->Fields(0)->AsDateTime());
    }
    // The count limits the walk to 600 months, 50 years, so that a very distant end can't keep the
    // loop busy.
    int meses = 0;
    for (pl::TDateTime m = pl::StartOfTheMonth(de); ate && m <= ate && meses < 600;
         m = pl::IncMonth(m, 1), ++meses)
      if (const std::string fechada =
              AvisoCompetenciaFechadaeSocial(empresa, CompetenciaMensal(m), "Os eventos fixos gravados");
          !fechada.empty())
        FAvisos->AddAviso(fechada, empresa);
  }
}

// Adds one new row per contract and event, closing the stored row it follows when needed. Returns
// false when no contract matches or when some event was refused as a whole; refusals of single
// contracts leave only notices.
bool TnMoxDPEventoFixoMultiplo::Incluir() {
  bool ok = true;
  auto curFunc = pl::ExecutarSQL(GerarSQL(1));
  // A selection no contract matches is told, never a silent success.
  if (curFunc->IsEmpty()) {
    const std::string empresas = pl::Trim(Param("Empresas"));
    FAvisos->AddErro("Nenhum contrato ativo " + (empresas.empty() ? "" : "da(s) empresa(s) " + empresas + " ") +
                     "atende à seleção: nenhum evento fixo foi incluído.");
    return false;
  }
  // Here the condition comes straight after "where", while the other calls continue a chain of
  // conditions; hence the extra arguments.
  auto curEvento = pl::ExecutarSQL("Select CodigoEvento,        CodigoEstrut,        DescrEvento,         CodigoProced "
                                   "   from Evento where " +
                                   pl::FilterInterval("CodigoEvento", Param("Eventos"), pl::tiNumeric, 0, false) +
                                   " order by CodigoEvento");
  // The latest fixed row of every contract and event of the selection.
  std::map<std::tuple<int, int, int>, TExistente> existentes;
  {
    // Read once, before the transaction, and not updated as rows are written. That works because
    // repeated contract rows are skipped in the loop below, so a pair already handled is not
    // looked up again.
    auto ds = pl::ExecutarSQL(
        "Select EF.CodigoEmpresa, EF.CodigoFuncContr, EF.CodigoEvento, EF.CompetInicial, EF.CompetFinal AS "
        "FINALGRAVADO, coalesce(EF.CompetFinal, EF.CompetInicial) CompetFinal, EF.Seq, EF.OrigemDado, "
        "EF.ValorEvento, EF.ReferEvento from EventoFixo EF where EF.Seq = (select max(E2.Seq) from EventoFixo E2 "
        "where E2.CodigoEmpresa = EF.CodigoEmpresa and E2.CodigoFuncContr = EF.CodigoFuncContr and "
        "E2.CodigoEvento = EF.CodigoEvento) " +
        pl::FilterInterval("EF.CodigoEvento", Param("Eventos")) + pl::FilterInterval("EF.CodigoEmpresa", Param("Empresas")) +
        pl::FilterInterval("EF.CodigoFuncContr", Param("Funcs")) + " order by 1, 2, 3");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TExistente r;
      r.Inicial = DataCampo(*ds, "COMPETINICIAL");
      r.Final = DataCampo(*ds, "COMPETFINAL");
      r.FinalGravado = DataCampo(*ds, "FINALGRAVADO");
      r.Seq = ds->FieldByName("SEQ")->AsInteger();
      r.Origem = ds->FieldByName("ORIGEMDADO")->IsNull() ? 0 : ds->FieldByName("ORIGEMDADO")->AsInteger();
      r.Valor = ds->FieldByName("VALOREVENTO")->AsFloat();
      r.Refer = ds->FieldByName("REFEREVENTO")->AsFloat();
      existentes[{ds->FieldByName("CODIGOEMPRESA")->AsInteger(), ds->FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                  ds->FieldByName("CODIGOEVENTO")->AsInteger()}] = r;
    }
  }
  const std::string opcoes = Param("AtualizarIncluir");
  const double valorRef = pl::StrToFloatDef(Param("ValorRef"), 0);
  // The single typed amount goes to the value, the reference or both, and the option left unticked
  // is stored as 0. With 150 typed, "1" stores value 150 and reference 0, while "1;2" stores 150
  // in both.
  const double referIns = pl::BitLigado(opcoes, 2) ? valorRef : 0;
  const double valorIns = pl::BitLigado(opcoes, 1) ? valorRef : 0;
  auto ins = pl::GerarDBModelClientDataSet("EventoFixoIns");
  auto upd = pl::GerarDBModelClientDataSet("EventoFixoUpd");
  const std::map<int, int> referencias = ReferenciasDosEventos(Param("Eventos"));
  // Tests: the contracts and fixed events read, before the transaction.
  pl::PontoDeEspera("eventos-fixos-lidos");
  pl::ComecarTransacao();
  // Declared outside the try so that the handler can tie an error to the contract being processed.
  int empresa = 0, contrato = 0;
  try {
    // A stop asked for during the reads undoes the run as one asked for now.
    pl::VerificarInterrupcao();
    for (curEvento->First(); !curEvento->Eof(); curEvento->Next()) {
      const int evento = curEvento->FieldByName("CODIGOEVENTO")->AsInteger();
      const std::string ev = TextoEvento(evento, curEvento->FieldByName("DESCREVENTO")->AsString());
      // An hour reference, in minutes, up to what a month holds.
      if (pl::BitLigado(opcoes, 2))
        RecusarReferenciaIncluida(Item("ValorRef"), referencias, evento, referIns);
      const bool planoSaude = curEvento->FieldByName("CODIGOPROCED")->AsInteger() == kProcedPlanoSaude;
      // A refused event is skipped for the whole selection and the run goes on with the next one;
      // the rows of the other events are still committed.
      if (!ValidarRubrica(*FAvisos, evento, FCompetFinal)) {
        ok = false;
        continue;
      }
      int seq = 0, ultimaEmpresa = 0, ultimoContr = 0;
      for (curFunc->First(); !curFunc->Eof(); curFunc->Next()) {
        empresa = curFunc->FieldByName("CODIGOEMPRESA")->AsInteger();
        contrato = curFunc->FieldByName("CODIGOFUNCCONTR")->AsInteger();
        // The query repeats a contract for each calculated competence. Comparing with the previous
        // row is enough because the rows come ordered by company and contract.
        if (empresa == ultimaEmpresa && contrato == ultimoContr) continue;  // once per contract
        // The next number is asked for once per event and company, then counted in memory.
        // Contracts refused below use up a number too: starting at 41, a refusal of the second
        // contract gives 41 to the first and 43 to the third.
        if (empresa != ultimaEmpresa)
          seq = pl::TnDMSQLDataSet().PegarProximoCodigoInt("EVENTOFIXO", "SEQ",
                                                           "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa), 0, 1);
        else
          ++seq;
        ultimaEmpresa = empresa;
        ultimoContr = contrato;
        auto it = existentes.find({empresa, contrato, evento});
        const TExistente* r = it == existentes.end() ? nullptr : &it->second;
        auto recusar = [&](const std::string& texto) { FAvisos->AddAviso(texto, empresa, contrato); };
        // The refusal is repeated for each contract because the notices are tied to a company and
        // contract.
        if (planoSaude) {
          recusar(pl::Format("Não foi possível incluir o registro. O Evento %0:s Não é permitido lançamentos de "
                             "Plano de saúde nos eventos fixos, utilize a rotina específica.",
                             {ev}));
          continue;
        }
        // With no period typed there is nothing that could set the new row apart from the stored
        // one.
        if (r && !FCompetInicial && !FCompetFinal) {
          recusar(pl::Format("Não foi possível incluir o registro. O Evento %0:s já foi incluído anteriormente.", {ev}));
          continue;
        }
        // Refuses a period that lies wholly inside the stored one: with January to June stored,
        // February to April is refused. An open row counts as ending in its starting month here,
        // so it usually passes on to the closing step below.
        if (r && FCompetInicial && FCompetFinal && r->Inicial <= FCompetInicial && r->Final >= FCompetFinal) {
          recusar(pl::Format("Não foi possível incluir o registro. O Evento %0:s já foi incluído anteriormente nas "
                             "competências de %1:s a %2:s.",
                             {ev, MesAno(r->Inicial), MesAno(r->Final)}));
          continue;
        }
        // A new row has to start after the stored one. An untyped start is 0 and so falls here too
        // when the stored row has a start. The message names the month after the stored start, the
        // earliest that would be accepted: with March stored, it says April.
        if (r && FCompetInicial < r->Inicial) {
          recusar(pl::Format("Não é foi possível incluir o evento %0:s com competência anterior a %1:s.",
                             {ev, MesAno(pl::IncMonth(r->Inicial, 1))}));
          continue;
        }
        // A row that starts in the same month can't be closed the month before without ending
        // ahead of its own start, so the user is sent to the update.
        if (r && FCompetInicial == r->Inicial) {
          recusar(pl::Format("Não é foi possível incluir o evento %0:s com competência anterior a %1:s.  Para "
                             "alteração deste registro deve ser utilizado a opção Atualizar.",
                             {ev, MesAno(pl::IncMonth(r->Inicial, 1))}));
          continue;
        }
        // A row still running at the new start is closed the month before;
        // one that ended earlier keeps its end.
        if (r && (!r->FinalGravado || r->FinalGravado >= FCompetInicial)) {
          // After the checks above the new start is later than the stored one, so the end written
          // here can't precede that row's start. An open row from January followed by one from
          // April is closed in March.
          auto& p = upd->Params();
          p.ParamByName("CODIGOFUNCCONTR").SetValue(contrato);
          p.ParamByName("REFEREVENTO").SetValue(r->Refer);
          p.ParamByName("VALOREVENTO").SetValue(r->Valor);
          p.ParamByName("ORIGEMDADO").SetValue(r->Origem ? pl::Variant(r->Origem) : pl::Variant::Null());
          p.ParamByName("CODIGOCENTROCUSTO").SetValue(pl::Variant::Null());
          p.ParamByName("CODIGOOUTEMP").SetValue(pl::Variant::Null());
          p.ParamByName("CODIGOEMPRESA").SetValue(empresa);
          p.ParamByName("CODIGOEVENTO").SetValue(evento);
          p.ParamByName("SEQ").SetValue(r->Seq);
          p.ParamByName("CODIGOPROFTIPOAULA").SetValue(pl::Variant::Null());
          p.ParamByName("COMPETINICIAL").SetValue(DataOuNulo(r->Inicial));
          p.ParamByName("COMPETFINAL").SetValue(DataOuNulo(pl::IncMonth(FCompetInicial, -1)));
          upd->Execute();
          FRegAlterados = true;
          FEmpresasGravadas.insert(empresa);
        }
        if (!ValidarEventoHoraExtra(empresa, contrato, evento, FCodigoPerCalculo, valorRef, *FAvisos)) continue;
        auto& p = ins->Params();
        p.ParamByName("CODIGOEMPRESA").SetValue(empresa);
        p.ParamByName("CODIGOFUNCCONTR").SetValue(contrato);
        p.ParamByName("CODIGOEVENTO").SetValue(evento);
        p.ParamByName("SEQ").SetValue(seq);
        p.ParamByName("REFEREVENTO").SetValue(referIns);
        p.ParamByName("VALOREVENTO").SetValue(valorIns);
        p.ParamByName("ORIGEMDADO").SetValue(kOrigemEntradaMultipla);
        p.ParamByName("CODIGOOUTEMP").SetValue(pl::Variant::Null());
        p.ParamByName("CODIGOCENTROCUSTO").SetValue(pl::Variant::Null());
        p.ParamByName("CODIGOPROFTIPOAULA").SetValue(pl::Variant::Null());
        // A competence that was not typed is stored as null; a null end leaves the row open.
        p.ParamByName("COMPETINICIAL").SetValue(DataOuNulo(FCompetInicial));
        p.ParamByName("COMPETFINAL").SetValue(DataOuNulo(FCompetFinal));
        ins->Execute();
        FRegAlterados = true;
        FEmpresasGravadas.insert(empresa);
      }
    }
  } catch (const std::exception& e) {
    // A refusal or a stop is told by the run itself, not as a contract's notice.
    if (!dynamic_cast<const pl::EnParam*>(&e) && !dynamic_cast<const pl::EAbort*>(&e))
      FAvisos->AddAviso(e.what(), empresa, contrato);
    // Undoes the whole run, including events finished earlier in the loop, and the error then goes
    // on to the caller of Executar.
    pl::DesfazerTransacao();
    throw;
  }
  pl::ComitarTransacao();
  return ok;
}

namespace {

// One fixed row with the calculated competences the statement gave for it.
struct TLinhaFixa {
  // Company, contract, event and sequence identify the row; PorLinhaFixa groups by these four.
  int Empresa, Contrato, Evento, Seq;
  pl::Variant Origem;
  double Refer, Valor;
  // What the update keeps unless asked to change it.
  pl::Variant CompetInicial{}, CompetFinal{}, CentroCusto{}, OutEmp{}, ProfTipoAula{};
  // Set by PorLinhaFixa. A calculation after the start blocks the change, while one in the
  // starting month only brings a notice asking for a recalculation.
  bool CalculoApos = false, CalculoNaInicial = false;
};

// Calls f once per fixed event, although the query repeats it per calculated competence. It
// depends on the rows being ordered by company, contract, event and sequence. By the time f runs
// the dataset has already moved to the next group, so f must take its data from the argument and
// not from the dataset.
template <class F>
void PorLinhaFixa(pl::TnClientDataSet& ds, pl::TDateTime competInicial, F&& f) {
  ds.First();
  while (!ds.Eof()) {
    TLinhaFixa l{ds.FieldByName("CODIGOEMPRESA")->AsInteger(), ds.FieldByName("CODIGOFUNCCONTR")->AsInteger(),
                 ds.FieldByName("CODIGOEVENTO")->AsInteger(), ds.FieldByName("SEQ")->AsInteger(),
                 ds.FieldByName("ORIGEMDADO")->AsVariant(), ds.FieldByName("REFEREVENTO")->AsFloat(),
                 ds.FieldByName("VALOREVENTO")->AsFloat()};
    l.CompetInicial = ds.FieldByName("COMPETINICIAL")->AsVariant();
    l.CompetFinal = ds.FieldByName("COMPETFINAL")->AsVariant();
    l.CentroCusto = ds.FieldByName("CODIGOCENTROCUSTO")->AsVariant();
    l.OutEmp = ds.FieldByName("CODIGOOUTEMP")->AsVariant();
    l.ProfTipoAula = ds.FieldByName("CODIGOPROFTIPOAULA")->AsVariant();
    while (!ds.Eof() && ds.FieldByName("CODIGOEMPRESA")->AsInteger() == l.Empresa &&
           ds.FieldByName("CODIGOFUNCCONTR")->AsInteger() == l.Contrato &&
           ds.FieldByName("CODIGOEVENTO")->AsInteger() == l.Evento && ds.FieldByName("SEQ")->AsInteger() == l.Seq) {
      // A null comes from the left join and means no calculation. Otherwise both flags may end up
      // set: with a start in March and calculations in March and May, the first sets
      // CalculoNaInicial and the second CalculoApos. Without a typed start the query reports no
      // calculations, so both stay false.
      if (!ds.FieldByName("TEMCALCULO")->IsNull()) {
        const pl::TDateTime c = DataCampo(ds, "COMPET");
        if (c > competInicial) l.CalculoApos = true;
        if (c == competInicial) l.CalculoNaInicial = true;
      }
      ds.Next();
    }
    f(l);
  }
}

// Atualizar and Excluir share these two texts: the first goes with a row left untouched, the
// second with a row that is changed anyway.
const char* const kCalculoApos =
    "Não foi possível incluir o registro. O Empregado já possui cálculo após a Competência Inicial do Evento Fixo "
    "informado.";
const char* const kCalculoNaInicial =
    "O Empregado já possui cálculo na Competência Inicial do Evento Fixo alterado. Favor realizar o recáculo!";

}  // namespace

// Rewrites the selected fixed events, either with the typed amount or with their own amounts
// raised by a percentage. Returns false when some event was refused by ValidarRubrica; rows
// skipped because of a later calculation leave only a notice.
bool TnMoxDPEventoFixoMultiplo::Atualizar() {
  bool ok = true;
  // Turned into a fraction, so 12.5 becomes 0.125. A result of 0 or less means that the typed
  // amount is used instead.
  const double p = pl::StrToFloatDef(Param("PercentualAumento"), 0) / 100.0;
  const double v = pl::StrToFloatDef(Param("ValorRef"), 0);
  const std::string opcoes = Param("AtualizarIncluir");
  auto cur = pl::ExecutarSQL(GerarSQL(2));
  auto upd = pl::GerarDBModelClientDataSet("EventoFixoUpd");
  const std::map<int, int> referencias = ReferenciasDosEventos(Param("Eventos"));
  pl::PontoDeEspera("eventos-fixos-lidos");
  pl::ComecarTransacao();
  try {
    pl::VerificarInterrupcao();
    PorLinhaFixa(*cur, FCompetInicial, [&](const TLinhaFixa& r) {
      if (!ValidarRubrica(*FAvisos, r.Evento, FCompetFinal)) {
        ok = false;
        return;
      }
      // With a percentage the stored amounts grow, so 200 raised by 10 percent becomes 220 and a
      // stored 0 stays 0. Otherwise the typed amount replaces them. Both results are worked out
      // here; the ticked options decide further down which are stored.
      const double novaRefer = p > 0 ? r.Refer + r.Refer * p : v;
      const double novoValor = p > 0 ? r.Valor + r.Valor * p : v;
      if (r.CalculoApos) {
        FAvisos->AddAviso(kCalculoApos, r.Empresa, r.Contrato);
        return;
      }
      if (!ValidarEventoHoraExtra(r.Empresa, r.Contrato, r.Evento, FCodigoPerCalculo, novaRefer, *FAvisos)) return;
      // What the update would store, bounded as a typed amount: refused, nothing is updated.
      const auto ref = referencias.find(r.Evento);
      // An event missing from the map is treated as not measured in hours. The exception leaves
      // through PorLinhaFixa to the handler below, which also undoes the rows updated before this
      // one. It points to the field that produced the amount: the percentage if one was used, the
      // typed value otherwise.
      if (const std::string recusa =
              RecusaValores(novoValor, pl::BitLigado(opcoes, 1), novaRefer, pl::BitLigado(opcoes, 2),
                            ref != referencias.end() && ref->second == kReferenciaHoras);
          !recusa.empty())
        throw pl::EnParam(Item(p > 0 ? "PercentualAumento" : "ValorRef"),
                          "Empresa " + std::to_string(r.Empresa) + ", contrato " +
                              std::to_string(r.Contrato) + ", evento " + std::to_string(r.Evento) + ": " +
                              recusa + ". Nada foi atualizado.");
      if (r.CalculoNaInicial) FAvisos->AddAviso(kCalculoNaInicial, r.Empresa, r.Contrato);
      auto& prm = upd->Params();
      prm.ParamByName("CODIGOFUNCCONTR").SetValue(r.Contrato);
      // The statement receives both columns in any case, so the one that was not ticked is written
      // back with its stored amount.
      prm.ParamByName("REFEREVENTO").SetValue(pl::BitLigado(opcoes, 2) ? novaRefer : r.Refer);
      prm.ParamByName("VALOREVENTO").SetValue(pl::BitLigado(opcoes, 1) ? novoValor : r.Valor);
      prm.ParamByName("ORIGEMDADO").SetValue(r.Origem.IsClear() ? pl::Variant::Null() : r.Origem);
      // Every column the screen was not asked to change stays as stored:
      // a competence left empty keeps the row's own.
      auto ouNulo = [](const pl::Variant& v) { return v.IsClear() ? pl::Variant::Null() : v; };
      prm.ParamByName("CODIGOCENTROCUSTO").SetValue(ouNulo(r.CentroCusto));
      prm.ParamByName("CODIGOOUTEMP").SetValue(ouNulo(r.OutEmp));
      prm.ParamByName("CODIGOEMPRESA").SetValue(r.Empresa);
      prm.ParamByName("CODIGOEVENTO").SetValue(r.Evento);
      prm.ParamByName("SEQ").SetValue(r.Seq);
      prm.ParamByName("CODIGOPROFTIPOAULA").SetValue(ouNulo(r.ProfTipoAula));
      // GerarSQL selected the rows by these same competences, so a start, or an end typed alone,
      // is written back equal to what was stored. The end changes only when both are typed: the
      // start finds the row and the end becomes its new limit.
      prm.ParamByName("COMPETINICIAL").SetValue(FCompetInicial ? DataOuNulo(FCompetInicial) : ouNulo(r.CompetInicial));
      prm.ParamByName("COMPETFINAL").SetValue(FCompetFinal ? DataOuNulo(FCompetFinal) : ouNulo(r.CompetFinal));
      upd->Execute();
      FRegAlterados = true;
      FEmpresasGravadas.insert(r.Empresa);
    });
    // An empty selection is only a notice here: the result stays true, unlike in Incluir, where it
    // counts as an error.
    if (cur->IsEmpty())
      FAvisos->AddAviso("Nenhum evento fixo encontrado para os eventos e filtros informados: nada foi atualizado.");
  } catch (...) {
    // Refusals, stops and database errors alike undo the whole update. No notice is added for
    // them; the exception itself carries the message.
    pl::DesfazerTransacao();
    throw;
  }
  pl::ComitarTransacao();
  return ok;
}

// Removes the selected fixed events. There is no check of the event itself here, so the result is
// true unless something raises.
bool TnMoxDPEventoFixoMultiplo::Excluir() {
  auto cur = pl::ExecutarSQL(GerarSQL(3));
  auto del = pl::GerarDBModelClientDataSet("EventoFixoDel");
  pl::PontoDeEspera("eventos-fixos-lidos");
  pl::ComecarTransacao();
  try {
    pl::VerificarInterrupcao();
    PorLinhaFixa(*cur, FCompetInicial, [&](const TLinhaFixa& r) {
      // A fixed event with a calculation after the typed start is kept and reported, and the run
      // goes on with the others.
      if (r.CalculoApos) {
        FAvisos->AddAviso(kCalculoApos, r.Empresa, r.Contrato);
        return;
      }
      // Deleting still goes ahead; the notice tells the user that the starting month was
      // calculated with the event and needs a recalculation.
      if (r.CalculoNaInicial) FAvisos->AddAviso(kCalculoNaInicial, r.Empresa, r.Contrato);
      auto& prm = del->Params();
      prm.ParamByName("CODIGOEMPRESA").SetValue(r.Empresa);
      prm.ParamByName("CODIGOFUNCCONTR").SetValue(r.Contrato);
      prm.ParamByName("CODIGOEVENTO").SetValue(r.Evento);
      prm.ParamByName("CODIGOCENTROCUSTO").SetValue(pl::Variant::Null());
      prm.ParamByName("CODIGOOUTEMP").SetValue(pl::Variant::Null());
      del->Execute();
      FRegAlterados = true;
      // Lets Executar check the closed competences of this company after the commit.
      FEmpresasGravadas.insert(r.Empresa);
    });
    if (cur->IsEmpty())
      FAvisos->AddAviso("Nenhum evento fixo encontrado para os eventos e filtros informados: nada foi excluído.");
  } catch (...) {
    // Brings back the rows deleted earlier in this run before the error goes on to the caller.
    pl::DesfazerTransacao();
    throw;
  }
  pl::ComitarTransacao();
  return true;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPEventoFixoMultiplo);
