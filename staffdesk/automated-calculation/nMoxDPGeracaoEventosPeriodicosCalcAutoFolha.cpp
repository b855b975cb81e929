/*
 * Generates the periodic eSocial events S-1200, S-1210 and S-1299 of one competence for the
 * companies of an automated payroll run. Executar reads the parameters, opens the transaction and
 * calls Gerar and then Avisos. Gerar runs one candidate query per chosen event, works out which
 * companies may take part, and hands those companies to the event generator. The candidate rows do
 * not limit the generator: they fill the lists from which Avisos tells the user what came out.
 * These lists, the competence and the company condition are fields that Executar must set before
 * the other methods run.
 */
#include "staffdesk/automated-calculation/nMoxDPGeracaoEventosPeriodicosCalcAutoFolha.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"
#include "platform/ledger/TransDCTFWeb.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

namespace staffdesk {

namespace {

// Whether the company's configuration in force says its initial events
// were sent.
constexpr const char* kGerouIniciais = "COALESCE(CFG.GEROUINICIAIS, '0') > '0'";
// Payments to third parties that the eSocial takes (by their GPS origin).
constexpr const char* kOrigensTerceiro = "TP.GPSORIGEM IN (1, 3, 5, 7, 9, 13, 12)";

// Writes the number as an SQL literal, so that it can be joined into the query text where no
// parameter is bound.
std::string V(int n) { return pl::ValorParaSQL(pl::Variant(n)); }

// Puts the company condition into every %s of the text.
std::string Condicionar(std::string sql, const std::string& condicao) {
  // The search goes on after the inserted text, so a condition that itself held %s would not be
  // expanded again and the loop ends. With the condition "1 = 1", "WHERE %s AND X" becomes "WHERE
  // 1 = 1 AND X".
  for (std::size_t p = sql.find("%s"); p != std::string::npos; p = sql.find("%s", p + condicao.size()))
    sql.replace(p, 2, condicao);
  return sql;
}

}  // namespace

// Gives one row per company and CPF: employees from the calculation periods of the given type, and
// third parties from their payments, in both cases those whose S-1200 flag is null or 0. Each half
// of the union has its own %s and joins ESOCIALCFG under the alias CFG, so the condition put in
// must name its column through CFG. :PCOMPET stands in both halves, while the caller passes a
// single value for it.
std::string TnMoxConstSqlAutoGeracaoEventoS1200::GetSqlGeracaoEventosS1200(std::uint8_t tipoCalculo) {
  return std::string(
             "SELECT PC.CODIGOEMPRESA, FP.CPFFUNC FROM ESOCIALCFG CFG"
             " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CFG.CODIGOEMPRESA"
             " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = "
             "PC.CODIGOPERCALCULO"
             " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
             "FPC.CODIGOFUNCCONTR"
             " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
             " WHERE %s AND PC.CODIGOTIPOCALC = ") +
         V(tipoCalculo) +
         " AND PC.COMPET = :PCOMPET"
         " AND (FPC.GEROUTRANSACAOESOCIAL1200 IS NULL OR FPC.GEROUTRANSACAOESOCIAL1200 = " +
         V(0) +
         ")"
         " AND " +
         kGerouIniciais +
         " GROUP BY PC.CODIGOEMPRESA, FP.CPFFUNC"
         " UNION"
         " SELECT DISTINCT TP.CODIGOEMPRESA, TER.CPFTERC AS CPFFUNC FROM TERCEIROPGTO TP"
         " JOIN TERCEIRO TER ON TER.CODIGOTERC = TP.CODIGOTERC"
         " JOIN ESOCIALCFG CFG ON CFG.CODIGOEMPRESA = TP.CODIGOEMPRESA AND CFG.DATAINICIAL = "
         "(SELECT MAX(X.DATAINICIAL) FROM ESOCIALCFG X WHERE X.CODIGOEMPRESA = TP.CODIGOEMPRESA)"
         " JOIN ESOCIALFASEAMENTO ESF ON ESF.TIPOAMBIENTE = CFG.TIPOAMBIENTE AND ESF.CODIGOFASEAMENTO = "
         "CFG.FASEAMENTO"
         " AND ESF.TIPOEVENTO = " +
         V(2) + " WHERE %s AND TP.COMPET = :PCOMPET AND TP.COMPET >= ESF.DATA AND " + kOrigensTerceiro +
         " AND (TP.GEROUTRANSACAOESOCIAL1200 IS NULL OR TP.GEROUTRANSACAOESOCIAL1200 = '0')"
         " AND " +
         kGerouIniciais +
         " GROUP BY TP.CODIGOEMPRESA, TER.CPFTERC"
         " ORDER BY 1, 2";
}

// Selects by payment date, not by competence as S-1200 does: a February payroll paid on 5 March is
// a candidate of March. As there, both halves carry a %s that expects the alias CFG. The caller
// passes the two dates once, first day before last, though both halves use them.
std::string TnMoxConstSqlAutoGeracaoEventoS1210::GetSqlGeracaoEventoS1210() {
  // Service codes taken for third parties: 9000 to 9013, the single codes listed below, and
  // everything from 13000 up. So 9013 and 9050 pass, 9014 does not. A payment whose third party
  // has no service row drops out in spite of the LEFT JOIN, because a comparison with NULL is not
  // true.
  std::string servicos =
      "(TPS.CODIGOSERVICO BETWEEN " + V(9000) + " AND " + V(9013) + " OR TPS.CODIGOSERVICO IN (";
  bool primeiro = true;
  for (int c : {9050, 9051, 9052, 9053, 9054, 9055, 9056, 9057, 9063, 9064, 9065, 13000}) {
    servicos += (primeiro ? "" : ", ") + V(c);
    primeiro = false;
  }
  servicos += ") OR TPS.CODIGOSERVICO >= " + V(13000) + ")";
  return std::string(
             "SELECT PC.CODIGOEMPRESA, FP.CPFFUNC FROM ESOCIALCFG CFG"
             " JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = CFG.CODIGOEMPRESA"
             " JOIN FUNCPERCALCULO FPC ON FPC.CODIGOPERCALCULO = PC.CODIGOPERCALCULO"
             " JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
             "FPC.CODIGOFUNCCONTR"
             " JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA"
             " WHERE %s AND PC.CODIGOTIPOCALC = ") +
         V(1) +
         " AND FPC.DATAPGTOFOLHA BETWEEN :DATAINICIAL AND :DATAFINAL"
         " AND (FPC.GEROUTRANSACAOESOCIAL1210 IS NULL OR FPC.GEROUTRANSACAOESOCIAL1210 = " +
         V(0) +
         ")"
         " AND " +
         kGerouIniciais +
         " GROUP BY PC.CODIGOEMPRESA, FP.CPFFUNC"
         " UNION"
         " SELECT TP.CODIGOEMPRESA, TER.CPFTERC FROM TERCEIROPGTO TP"
         " JOIN TERCEIRO TER ON TER.CODIGOTERC = TP.CODIGOTERC"
         " LEFT JOIN TERCEIROPGTOSERVICO TPS ON TPS.CODIGOTERC = TER.CODIGOTERC"
         " LEFT JOIN SERVICOTERC ST ON ST.CODIGOSERVICO = TPS.CODIGOSERVICO"
         " JOIN ESOCIALCFG CFG ON CFG.CODIGOEMPRESA = TP.CODIGOEMPRESA AND CFG.DATAINICIAL = "
         "(SELECT MAX(X.DATAINICIAL) FROM ESOCIALCFG X WHERE X.CODIGOEMPRESA = TP.CODIGOEMPRESA)"
         " WHERE %s AND TP.DATAPGTO BETWEEN :DATAINICIAL AND :DATAFINAL AND " +
         servicos + " AND " + kOrigensTerceiro +
         " AND (TP.GEROUTRANSACAOESOCIAL1210 IS NULL OR TP.GEROUTRANSACAOESOCIAL1210 = '0')"
         " AND " +
         kGerouIniciais +
         " GROUP BY TP.CODIGOEMPRESA, TER.CPFTERC"
         " ORDER BY 1, 2";
}

// The closing has no rows of workers to look for, so every company that meets the condition and
// has sent its initial events is a candidate. The text takes no parameter, which is why Gerar
// passes an empty Variant.
std::string TnMoxConstSqlAutoGeracaoEventoS1299::GetSqlGeracaoEventoS1299() {
  return std::string("SELECT CFG.CODIGOEMPRESA FROM ESOCIALCFG CFG WHERE %s AND ") + kGerouIniciais +
         " GROUP BY CFG.CODIGOEMPRESA ORDER BY CFG.CODIGOEMPRESA";
}

// Executar, Gerar and Avisos read these values by their Alias, so an alias changed here must be
// changed in the matching Param calls too.
const pl::ParamItemDef TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::Form[] = {
    {.Alias = "pCodigoGrupoProc",
     .Caption = "Grupo Processamento",
     .Dicionario = "CodigoGrupoProc",
     .Hint = "Código do Grupo de Processamento"},
    {.Alias = "pEmpresas",
     .Caption = "Empresas",
     .Dicionario = "CodigoEmpresa",
     .ConsultMultSelect = true,
     .Hint = "Códigos das Empresas",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompet",
     .Caption = "Competência",
     .Dicionario = "DICDATAMESANO",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pEventos",
     .Caption = "Eventos",
     .Dicionario = "EVENTOSCALCAUTO",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CodigoConfig", .Caption = "Código Configuração", .Dicionario = "CODIGOCONFIG"},
    {.Alias = "pTransDCTFWeb",
     .Caption = "Transmitir DCTFWeb",
     .Dicionario = "DICSIMNAO",
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresa",
     .Dicionario = "CodigoEmpresa",
     .Hint = "Código da Empresa"},
    {.Alias = "pCodigoTipoCalculo", .Caption = "", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pPerfilCalculo", .Caption = "", .Tipo = pl::TnTipoValor::Texto},
};

void TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::GerarPrincAction(const pl::TnClassInfo& c,
                                                                    pl::TnActionList& l,
                                                                    const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "00 Interno";
  a.SetCaption("Geração dos Eventos Periódicos do Cálculo Automatizado da Folha de Pagamento");
  a.MenuIndex = 1;
  a.SetControlaDireito(false);
}

std::span<const pl::ParamItemDef> TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::FormParams() const {
  return Form;
}

void TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::DataModuleCreate() {
  pl::TnDMDovodOroza::DataModuleCreate();
  FVisualDinamico = true;
}

// The flag set here is read back in Gerar, which passes it on to the generator so that both treat
// the message tree alike.
void TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

// Tests the company's own environment and phase-in group against FCompet, so FCompet must be set
// before the first call.
bool TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::AtendeFaseamentoEmpresa(int empresa) {
  const pl::TeSocialCFGEmpresa cfg = pl::eSocialMox().PegarCFGEmpresa(empresa, true);
  return pl::ControleDataFaseamentoeSocial().AtendeFaseamento(cfg.TipoAmbiente, cfg.Faseamento, FCompet, 3);
}

// Decides whether the company may take part and remembers the answer. A refused company goes into
// one of the two refusal lists and is turned away at once next time, whatever the event. An
// accepted one is noted per event, which at this point means candidate and not yet generated;
// Avisos checks the outcome later.
bool TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::ChecarEmpresa(int empresa, const std::string& evento) {
  auto em = [empresa](const std::vector<int>& v) {
    return std::find(v.begin(), v.end(), empresa) != v.end();
  };
  if (em(FListaEmpNaoAtendeFaseamento) || em(FListaEmpErroEtapaAnterior)) return false;
  // Company 12 with S-1200 gives "0012|S-1200". Avisos reads the company back from the first four
  // characters, so the padding must stay four digits wide and the codes must fit in it.
  const std::string chave = pl::FormatFloat("0000", empresa) + "|" + evento;
  if (FListaEmpSucesso.count(chave)) return true;
  if (!AtendeFaseamentoEmpresa(empresa)) {
    FListaEmpNaoAtendeFaseamento.push_back(empresa);
    return false;
  }
  if (!pl::ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(empresa, pl::tGeracaoEventoeSocial)) {
    FListaEmpErroEtapaAnterior.push_back(empresa);
    return false;
  }
  FListaEmpSucesso[chave] = evento;
  return true;
}

// The S-1200 and S-1210 queries return a row per worker, so the same company comes by many times;
// the lists in ChecarEmpresa answer the repeats without testing the phase-in again. The result of
// the check is not needed here, only what it leaves in the lists.
void TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::GerarCandidatos(const std::string& sql,
                                                                   const pl::Variant& valores,
                                                                   const char* texto, const char* evento) {
  auto ds = pl::ExecutarSQL(Condicionar(sql, FCondicao), valores);
  pl::TnFraProgresso& p = GetProgresso();
  p.ConfigurarProgressoParcial(ds->RecordCount(), texto);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    ChecarEmpresa(ds->FieldByName("CODIGOEMPRESA")->AsInteger(), evento);
    p.IncProgressoParcial();
  }
}

void TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::Gerar() {
  const std::string eventos = Param("pEventos");
  const bool s1200 = pl::BitLigado(eventos, std::int64_t{1200});
  const bool s1210 = pl::BitLigado(eventos, std::int64_t{1210});
  const bool s1299 = pl::BitLigado(eventos, std::int64_t{1299});
  // The indicator is converted in every case; a value other than 0 needs
  // the DCTFWeb rule of the competence.
  int transDCTFWeb = 0;
  const std::string trans = pl::Trim(Param("pTransDCTFWeb"));
  if (!pl::TryStrToInt(trans, transDCTFWeb))
    throw pl::Exception("'" + trans + "' não é um número inteiro válido");
  // With no event chosen the progress does not advance and the lists stay empty, so Avisos has
  // nothing to report and Executar still ends the step normally.
  if (!s1200 && !s1210 && !s1299) return;
  pl::TnFraProgresso& p = GetProgresso();
  // Advances the total progress once per event, whether the event is switched off, succeeds or
  // throws. The three calls below match the total of 3 set in Executar.
  auto etapa = [&](bool ligado, auto&& fazer) {
    try {
      if (ligado) fazer();
    } catch (...) {
      p.IncProgressoTotal();
      throw;
    }
    p.IncProgressoTotal();
  };
  // For the competence 1 March 2024 these are the first and the last day of March. They bound the
  // payment dates of S-1210 and are also the period given to the generator.
  const pl::TDateTime inicio = pl::StartOfTheMonth(FCompet), fim = pl::EndOfTheMonth(FCompet);
  etapa(s1200, [&] {
    // Text that is not a number becomes type 0 instead of stopping the run.
    const int tipo = pl::StrToIntDef(pl::Trim(Param("pCodigoTipoCalculo")), 0);
    GerarCandidatos(
        TnMoxConstSqlAutoGeracaoEventoS1200::GetSqlGeracaoEventosS1200(static_cast<std::uint8_t>(tipo)),
        pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(FCompet))}), "Geração S-1200", "S-1200");
  });
  etapa(s1210, [&] {
    GerarCandidatos(TnMoxConstSqlAutoGeracaoEventoS1210::GetSqlGeracaoEventoS1210(),
                    pl::VarArrayOf({pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim)}),
                    "Geração S-1210", "S-1210");
  });
  etapa(s1299, [&] {
    GerarCandidatos(TnMoxConstSqlAutoGeracaoEventoS1299::GetSqlGeracaoEventoS1299(), pl::Variant(),
                    "Geração S-1299", "S-1299");
  });

  // The generator takes only the companies that may take part in the step:
  // those that meet the phase-in and that no earlier step stopped. Every
  // company of the list is tested, not only those with candidate rows.
  std::vector<std::int64_t> aptas;
  {
    auto lista = pl::CriarListaEmpresa(FEmpresas);
    for (lista->First(); !lista->Eof(); lista->Next()) {
      const int empresa = lista->FieldByName("CODIGOEMPRESA")->AsInteger();
      auto em = [empresa](const std::vector<int>& v) {
        return std::find(v.begin(), v.end(), empresa) != v.end();
      };
      // Companies already refused during the candidate queries are skipped here, which keeps them
      // from entering a list twice and being reported twice.
      if (em(FListaEmpNaoAtendeFaseamento) || em(FListaEmpErroEtapaAnterior)) continue;
      if (!AtendeFaseamentoEmpresa(empresa)) {
        FListaEmpNaoAtendeFaseamento.push_back(empresa);
        continue;
      }
      if (!pl::ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(empresa, pl::tGeracaoEventoeSocial)) {
        FListaEmpErroEtapaAnterior.push_back(empresa);
        continue;
      }
      aptas.push_back(empresa);
    }
  }
  pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999);
  if (aptas.empty()) return;
  // The immediate DCTFWeb transmission asked for applies only where the
  // companies' phasing already sends the periodic events at the competence.
  const int dctfweb =
      transDCTFWeb != 0 && pl::TTransDCTFWeb::TransmissaoDCTFWebVigente(pl::MontarInclusao(aptas), FCompet) ? 1 : 0;
  // Repeats the update when Gerar is left, by return or by exception. It is declared before the
  // generator, so it runs after the generator has been destroyed.
  struct TAtualizar {
    ~TAtualizar() { pl::eSocialCfg().AtualizarEmpresas(4, 0, 9999); }
  } depois;
  TnmoxOGerarEventosIniciaisPeriodicos gerador(GetMsgTreeLista());
  gerador.SetExibirMsgTree(GetMsgTreeExibir());
  gerador.SetClassDovodOroza(this);
  gerador.SetTransDCTFWeb(dctfweb);
  gerador.SetEventosSelecionados(eventos);
  gerador.SetCodigoGrupoProc(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0));
  gerador.SetDataInicial(inicio);
  gerador.SetDataFinal(pl::DateOf(fim));
  gerador.SetEmpresas(pl::MontarInclusao(aptas));
  gerador.SetCompetInicial(FCompet);
  gerador.SetCodigoFuncContr("");
  gerador.SetCodigoTerc("");
  gerador.SetFaseamento("");
  gerador.SetExclusaoApuracaoS1250(0);
  gerador.SetConfirmadaGeracaoS1298(false);
  // The closing counts as confirmed only when S-1299 was among the chosen events, whereas the
  // confirmation for S-1298 is always withheld.
  gerador.SetConfirmadaGeracaoS1299(s1299);
  gerador.SetPerfilCalculoAut(pl::StrToIntDef(pl::Trim(Param("pPerfilCalculo")), 0));
  gerador.SetEhCalculoAutomatizado(true);
  // a code drawn now: every transaction the generator writes gets a later one
  FTransacaoAntes = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO");
  // An exception from here skips Avisos and reaches Executar, which rolls the transaction back.
  gerador.Executar();
}

void TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::Avisos() {
  // (the annual profile closes the 13th's apuração)
  const int apuracao = pl::StrToIntDef(pl::Trim(Param("pPerfilCalculo")), 0) == 4 ? 2 : 1;
  // The entries are candidates, so each is checked against what was really recorded before it is
  // confirmed. For "0012|S-1299" the first four characters give company 12.
  for (const auto& [chave, evento] : FListaEmpSucesso) {
    // a closing the generator refused (told in the tree above) is no success
    if (evento == "S-1299" &&
        pl::TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(
            pl::StrToIntDef(chave.substr(0, 4), 0), pl::StartOfTheMonth(FCompet), apuracao) == 0)
      continue;
    // a remuneration or payment is generated only where the generator wrote
    // one (a candidate already declared as it stands, or refused, is not)
    if (evento != "S-1299" &&
        pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND EVENTO = :V AND "
                        "CODIGOESOCIALTRANSACAO > :A",
                        pl::VarArrayOf({pl::StrToIntDef(chave.substr(0, 4), 0), evento, FTransacaoAntes}))
                ->Fields(0)
                ->AsInteger() == 0) {
      // Reached by S-1200 and S-1210 only. The count is per company and event, so one new
      // transaction is enough for the confirmation: if the code drawn before the run was 500, a
      // transaction 501 counts and 499 does not.
      FAviso->AddInformacao(pl::Format("Nenhum evento %s novo gerado para a empresa %s (o que o gerador disse de "
                                       "cada trabalhador está acima).",
                                       {evento, chave.substr(0, 4)}));
      continue;
    }
    FAviso->AddConfirmacao(
        pl::Format("Eventos %s gerados com sucesso para a empresa %s", {evento, chave.substr(0, 4)}));
  }
  // Only the phase-in refusals are reported here; companies held back by an earlier step get no
  // message from this method.
  for (int empresa : FListaEmpNaoAtendeFaseamento)
    FAviso->AddErro("Não serão gerados os eventos periódicos da empresa " + pl::IntToStr(empresa) +
                    " pois a mesma não atende ao faseamento do eSocial.");
}

void TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha::Executar() {
  pl::TnDMDovodOroza::Executar();
  pl::TnFraProgresso& p = GetProgresso();
  p.ConfigurarProgressoTotal(3, "Geração dos Eventos Periódicos.");
  pl::TnAviso aviso(GetMsgTreeLista());
  aviso.LimparTodosOsAvisos();
  aviso.AddTituloMensagem("Geração dos Eventos Periódicos.");
  // FAviso points to a local object, so it is valid only while Executar runs, and Avisos must not
  // be called from elsewhere.
  FAviso = &aviso;
  // The lists are fields and would otherwise carry the companies of a previous run of the same
  // object into this one.
  FListaEmpNaoAtendeFaseamento.clear();
  FListaEmpErroEtapaAnterior.clear();
  FListaEmpSucesso.clear();
  // Lists the messages in the tree on every way out, including exceptions, and then clears FAviso.
  // It is declared after aviso and so destroyed before it, while the reference still holds. Errors
  // are swallowed because an exception leaving a destructor would end the program.
  struct TFim {
    TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha& t;
    pl::TnAviso& aviso;
    ~TFim() {
      try {
        if (t.GetMsgTreeLista()) aviso.Listar(*t.GetMsgTreeLista());
      } catch (...) {
      }
      t.FAviso = nullptr;
    }
  } fim{*this, aviso};

  // A competence that is not a date reads as the date 0.
  FCompet = 0;
  {
    // Text such as "03/2024" that does not read as a date by itself gets a day in front and
    // becomes "01/03/2024", the first of the month.
    const std::string c = pl::Trim(Param("pCompet"));
    pl::TDateTime d = 0;
    if (pl::TryStrToDateTime(c, d) || pl::TryStrToDateTime("01/" + c, d)) FCompet = pl::DateOf(d);
  }
  FEmpresas = pl::EmpresasGrupoCalculo(pl::StrToIntDef(pl::Trim(Param("pCodigoGrupoProc")), 0),
                                       pl::Trim(Param("pEmpresas")), true);
  FCondicao = pl::FilterInterval("CFG.CODIGOEMPRESA", FEmpresas, pl::tiNumeric, 0, false);
  // The condition stands directly after WHERE and is followed by AND, so an empty one would break
  // the SQL; "1 = 1" lets all companies through.
  if (FCondicao.empty()) FCondicao = "1 = 1";

  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1);
  pl::TnMoxCalcAutoEtapaEmp& controle = pl::ControleCalcAutoEtapaEmp();
  try {
    // All companies of the step are marked as processing before any work starts, inside the same
    // transaction as the generation.
    controle.AtualizarStatusEtapaConfigTodasEmp(pl::tGeracaoEventoeSocial, pl::tsecaProcessando, "");
    try {
      Gerar();
      Avisos();
    } catch (...) {
      controle.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tGeracaoEventoeSocial, pl::tsecaConcluido);
      throw;
    }
    controle.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tGeracaoEventoeSocial, pl::tsecaConcluido);
    con->Commit(1);
  } catch (...) {
    // A failure of the rollback itself is swallowed, so that the throw below passes on the error
    // that stopped the step.
    try {
      con->RollBack(1);
    } catch (...) {
    }
    throw;
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha);
