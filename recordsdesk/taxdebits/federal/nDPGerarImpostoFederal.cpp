#include "recordsdesk/taxdebits/federal/nDPGerarImpostoFederal.h"

#include <exception>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Substitutos.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/MessageTree.h"
#include "platform/ui/Progresso.h"
#include "recordsdesk/taxdebits/federal/EtapaTransacao.h"
#include "wagebase/fgts-sefip/nMoxMultaRescisoriaFGTS.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"
#include "wagebase/shared-rules/VencimentoImposto.h"
#include "wagecore/employercontributions/EncargosDesatualizados.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocialDebitos.h"
#include "wagecore/run-and-flow/nmoxOControleCalculo.h"

using namespace pl;
using TSQL = TnMoxSQLCalculoPatronaleSocialDebitos;

const ParamItemDef TnDPGerarImpostoFederal::Form[] = {
    {.Alias = "pCodigoGrupoProc", .Caption = "Grupo de Processamento", .Dicionario = "CODIGOGRUPOPROC"},
    {.Alias = "pCodigoEmpresa",
     .Caption = "Empresas",
     .Dicionario = "CODIGOEMPRESA",
     .ConsultMultSelect = true},
    {.Alias = "pCompet",
     .Caption = "Competência",
     .Dicionario = "DICDATAMESANO",
     .CtrlType = ntcActData,
     .Requerid = true},
    {.Alias = "pIndApuracao",
     .Caption = "Indicação de Apuração",
     .CtrlType = ntcComboBox,
     .CtrlNameValues = "1 - Mensal=1;2 - Anual (13° salário)=2",
     .Requerid = true,
     .Value = "1"},
};

std::span<const ParamItemDef> TnDPGerarImpostoFederal::FormParams() const { return Form; }

void TnDPGerarImpostoFederal::GerarPrincAction(const TnClassInfo& c, TnActionList& l,
                                               const TnNotifyEvent& e) {
  for (const bool controlado : {true, false}) {
    TnAction& a = NovaAction(c, l, e);
    a.Category = "05 Impostos\\00 DCTFWeb";
    a.SetCaption("Apuração dos Impostos e Contribuições");
    a.MenuIndex = 1;
    a.SetControlaDireito(controlado);
    // The second entry has no menu item of its own.
    a.CriarMenu = controlado;
    a.CriarHTTP = controlado;
  }
}

TnDPGerarImpostoFederal::TnDPGerarImpostoFederal() {
  // The run opens its own transaction for its writing steps.
  FNaoCriarTrans = true;
}

TnDPGerarImpostoFederal::~TnDPGerarImpostoFederal() = default;

void TnDPGerarImpostoFederal::DataModuleCreate() {
  TnDMDovodOroza::DataModuleCreate();
  FNaoCriarTrans = true;
}

void TnDPGerarImpostoFederal::DataModuleDestroy() {
  FCurCFGEstabFis.clear();
  TnDMDovodOroza::DataModuleDestroy();
}

void TnDPGerarImpostoFederal::DepoisConfigurar(TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  TnDMDovodOroza::DepoisConfigurar(form);
  const std::string compet = Trim(PegarValorExternalVar("gCompetCalculo"));
  if (!compet.empty()) {
    try {
      SetControlValues("pCompet", compet);
    } catch (const Exception&) {
      // A competence the field does not take stays for the user to type.
    }
  }
}

bool TnDPGerarImpostoFederal::EstabPossuiCfgFiscal(int codigoEmpresa, int codigoEstab) {
  auto it = FCurCFGEstabFis.find(codigoEmpresa);
  if (it == FCurCFGEstabFis.end()) {
    it = FCurCFGEstabFis
             .emplace(codigoEmpresa,
                      ExecutarSQL("SELECT CEF.CODIGOEMPRESA, CEF.CODIGOESTAB FROM CFGESTABFIS CEF "
                                  "WHERE CEF.CODIGOEMPRESA = :pCodigoEmpresa ORDER BY CEF.CODIGOESTAB",
                                  Variant(codigoEmpresa)))
             .first;
  }
  TnClientDataSet& ds = *it->second;
  ds.SetRange({Variant(codigoEstab)}, {Variant(codigoEstab)});
  const bool tem = !ds.IsEmpty();
  ds.CancelRange();
  return tem;
}

std::string TnDPGerarImpostoFederal::FiltroEmpresas(std::string_view coluna) const {
  const int grupo = StrToIntDef(Trim(FGrupoProcessamento), 0);
  const std::string filtro =
      FilterInterval(coluna, EmpresasGrupoCalculo(grupo, FCodigoEmpresa, true), tiNumeric, 0, false);
  // No selection and no group: every company.
  return filtro.empty() ? "1 = 1" : filtro;
}

namespace {

// The notices of `antes`, with the errors `depois` added to them since (a
// failure's reasons): what the undone work said it did goes with it.
TnAviso SoOsErrosNovos(const TnAviso& antes, const TnAviso& depois) {
  TnAviso r = antes;
  const auto& grupos = depois.Grupos();
  for (std::size_t g = 0; g < grupos.size(); ++g) {
    const std::size_t desde = g < antes.Grupos().size() ? antes.Grupos()[g].Itens.size() : 0;
    for (std::size_t i = desde; i < grupos[g].Itens.size(); ++i) {
      const TnAvisoItem& item = grupos[g].Itens[i];
      if (item.Tipo != ntMsgErro) continue;
      if (!grupos[g].Titulo.empty()) r.AddTituloMensagem(grupos[g].Titulo, grupos[g].Tipo);
      r.Add(item.Tipo, item.Texto, item.Empresa, item.Estab, item.Contrato);
    }
  }
  return r;
}

// The lines of `de` under `pai` (0: the top), appended to `para` under `em`.
void CopiarMensagens(const TnListaMensagem& de, ITreeMessager& para, TnNoMsg pai = 0, TnNoMsg em = 0) {
  for (TnNoMsg id : de.Filhos(pai)) {
    const TnMensagemNo* n = de.No(id);
    if (n == nullptr) continue;
    const TnNoMsg novo = para.AddMensagem(n->Tipo, n->Texto, n->Empresa, n->Estab, n->Contrato, em);
    if (n->Icone == imErro) para.SetarIconErro(novo);
    if (n->Icone == imAviso) para.SetarIconAviso(novo);
    CopiarMensagens(de, para, id, novo);
  }
}

}  // namespace

// --- the run ---------------------------------------------------------------------------

void TnDPGerarImpostoFederal::IniciarAvisos() {
  FAvisos = std::make_unique<TnAviso>(GetMsgTreeLista());
  FAvisos->LimparTodosOsAvisos();
  FProgresso = std::make_unique<TnFraProgresso>();
  FProgresso->MostrarSimples();
  FProgresso->ConfigurarProgressoTotal(0, "Gerando Impostos Federais...");
}

void TnDPGerarImpostoFederal::FinalizarAvisos() {
  FProgresso.reset();
  if (FAvisos) FAvisos->Listar(GetMsgTreeLista());
  FAvisos.reset();
}

void TnDPGerarImpostoFederal::LerParametros() {
  FCodigoEmpresa = Trim(Param("pCodigoEmpresa"));
  FGrupoProcessamento = Trim(Param("pCodigoGrupoProc"));
  FCompet = DateOf(Item("pCompet").AsDate());
  FIndApuracao = StrToIntDef(Trim(Param("pIndApuracao")), 1);
}

void TnDPGerarImpostoFederal::ValidarIndApuracao() {
  if (FIndApuracao == 2 && MonthOf(FCompet) != 12)
    throw Exception("Só é possível utilizar a Indicação de Apuração Anual na competência Dezembro");
}

std::vector<int> TnDPGerarImpostoFederal::EmpresasDaApuracao() const {
  std::vector<int> r;
  auto q = ExecutarSQL("SELECT CODIGOEMPRESA FROM CFGEMPRESAMOX WHERE " + FiltroEmpresas("CODIGOEMPRESA") +
                       " ORDER BY CODIGOEMPRESA");
  for (q->First(); !q->Eof(); q->Next()) r.push_back(q->Fields(0)->AsInteger());
  return r;
}

void TnDPGerarImpostoFederal::Executar() {
  TnDMDovodOroza::Executar();
  IniciarAvisos();
  try {
    LerParametros();
    ValidarIndApuracao();
    // The debits are made of what the calculation records: not beside a
    // running one (refused naming its holder, nothing written), and no
    // calculation starts under the apuração.
    const std::vector<int> empresas = EmpresasDaApuracao();
    const TnMarcaCalculoTrabalho marca(empresas, TnTrabalhoMarca::ApuracaoImpostos);
    // Charges that no longer stand for the month's results declare another
    // payroll than the one recorded: refused, nothing written.
    RecusarEncargosDesatualizados(
        empresas, FCompet,
        "A apuração dos impostos e contribuições de " + FormatDateTime("mm/yyyy", FCompet));
    // Results of the month that read what changed since are named (their
    // debits are named again, to be made anew, once they are calculated).
    NomearResultadosDesatualizados(
        empresas, FCompet, "A apuração dos impostos e contribuições de " + FormatDateTime("mm/yyyy", FCompet),
        *FAvisos);
    FVencimentos.clear();
    CarregarEncargos();
    PontoDeEspera("apuracao-lida");
    const std::string apuracao =
        "Apuração dos Impostos e Contribuições de " + FormatDateTime("mm/yyyy", FCompet);
    // What the writing steps say (their own notices and those of the
    // processes they run) stands only once they are written: kept apart
    // until the commit, and dropped with the work a stop or a failure undoes.
    const TnAviso avisosAntes = *FAvisos;
    ITreeMessager* arvore = GetMsgTreeLista();
    TnListaMensagem dasEtapas;
    SetMsgTreeLista(&dasEtapas);
    auto desfeitas = [&] {
      SetMsgTreeLista(arvore);
      FBlock.reset();
      DestruirSQL(FCurCalculoEncargo);
      *FAvisos = SoOsErrosNovos(avisosAntes, *FAvisos);
    };
    bool semDebitos = false;
    try {
      // The writing steps are one transaction (each step a save point in
      // it): a stop or a failure that ends the run leaves every debit and
      // credit of the competence as it was, never some steps' work beside
      // the others' old one.
      TTransacao transacao;
      FBlock = std::make_unique<TAutoExecBlockCommand>(nDMConexao(), nDMConexao()->PegarTipoCon(), 0);
      Etapa("apuracao-etapa-federais");
      GerarImpostosFederais();
      Etapa("apuracao-etapa-retencao");
      ApurarRetencaoServicosPrestados();
      Etapa("apuracao-etapa-compensacao");
      GerarCompensacoes();
      // The company debits and their employee rows are written together.
      if (nConfig().GetHabilitaFGTSDigital(FCompet)) {
        Etapa("apuracao-etapa-fgts");
        GerarDebitosFGTS();
        // The fine of each dismissal is in no debit written here.
        AvisarMultasRescisoriasFGTS(*FAvisos, FiltroEmpresas("R.CODIGOEMPRESA"), FCompet);
      }
      else if (nConfig().Definido("HabilitaFGTSDigital"))
        FAvisos->AddInformacao("Débitos de FGTS não gerados: o FGTS Digital está desligado (HabilitaFGTSDigital=0 "
                               "na seção [Configuracao] do folha.ini ao lado do programa, ou do arquivo em FOLHA_INI; "
                               "=1 o liga).");
      else
        FAvisos->AddInformacao("Débitos de FGTS não gerados: a competência " + FormatDateTime("mm/yyyy", FCompet) +
                               " é anterior ao FGTS Digital, que começa em 03/2024.");
      Etapa("apuracao-etapa-irrf-folha");
      GerarIRRFFolha();
      Etapa("apuracao-etapa-irrf-terceiros");
      GerarIRRFTerceiroOutraEmpresa();
      Etapa("apuracao-etapa-pis");
      GerarPISFolhaFiscal();
      // What the month holds once written, read before the commit: every
      // read of the run is inside the work a stop undoes.
      Etapa(nullptr);
      semDebitos = GetExecucaoHost() && !TemDebitosDaCompetencia();
      Etapa(nullptr);
      transacao.Commit();
    } catch (const EAbort&) {
      desfeitas();
      throw;
    } catch (...) {
      desfeitas();
      FAvisos->AddMensagemFinal(ntMsgErro,
                                apuracao +
                                    " não gravada: nada foi gravado, nenhuma das etapas; os débitos "
                                    "e créditos da competência ficaram como estavam.");
      throw;
    }
    SetMsgTreeLista(arvore);
    CopiarMensagens(dasEtapas, *arvore);
    FBlock.reset();
    DestruirSQL(FCurCalculoEncargo);
    // Asked for on its own, a run that leaves the month without any debit
    // recorded nothing the clerk asked for. Run by the closing of a month
    // without movement, that is what it declares.
    if (semDebitos)
      FAvisos->AddErro(
          apuracao +
          ": nenhum débito gravado para a(s) empresa(s) da execução; as linhas acima dizem por quê.");
  } catch (const EAbort&) {
    // A stop, wherever it came, is heard before the commit: nothing of the
    // run is written.
    FAvisos->AddMensagemFinal(
        ntMsgAviso, "Apuração dos Impostos e Contribuições" +
                        (FCompet > 0 ? " de " + FormatDateTime("mm/yyyy", FCompet) : std::string()) +
                        " interrompida: nada foi gravado; os débitos e créditos da competência ficaram como "
                        "estavam.");
    FinalizarAvisos();
    throw;
  } catch (...) {
    FinalizarAvisos();
    throw;
  }
  FinalizarAvisos();
}

void TnDPGerarImpostoFederal::Etapa(const char* ponto) {
  // A step that undid the run's transaction (a nested one rolled back)
  // leaves nothing to go on with: the next steps would write outside it.
  if (!nDMConexao()->InTransaction(1))
    throw Exception("A transação da apuração foi desfeita por uma falha de uma etapa.");
  if (ponto != nullptr) PontoDeEspera(ponto);
  VerificarInterrupcao();
}

bool TnDPGerarImpostoFederal::TemDebitosDaCompetencia() const {
  TParams p;
  p.Add("I", ftDate).SetAsDateTime(StartOfTheMonth(FCompet));
  p.Add("F", ftDate).SetAsDateTime(DateOf(EndOfTheMonth(FCompet)));
  const std::string periodo = " AND DATALCTOCTR BETWEEN :I AND :F AND CHAVEORIGEM LIKE 'MOX%'";
  return ExecutarSQL("SELECT COUNT(*) FROM DEBITOFEDERAL WHERE " + FiltroEmpresas("CODIGOEMPRESA") + periodo,
                     p)
                 ->Fields(0)
                 ->AsInteger() +
             ExecutarSQL("SELECT COUNT(*) FROM DEBITOFGTS WHERE " + FiltroEmpresas("CODIGOEMPRESA") + periodo,
                         p)
                 ->Fields(0)
                 ->AsInteger() >
         0;
}

// --- federal debits of the employer charges ---------------------------------------------

void TnDPGerarImpostoFederal::CarregarEncargos() {
  std::vector<Variant> args{FiltroEmpresas("CE.CODIGOEMPRESA"), "1082, 1099"};
  for (int convenio = 1; convenio <= 4096; convenio *= 2) {
    args.emplace_back(ValorParaSQL("%;" + std::to_string(convenio) + "%"));
    args.emplace_back(ValorParaSQL("%" + std::to_string(convenio) + ";%"));
  }
  TParams p;
  p.Add("pCompet", ftDate).SetAsDateTime(FCompet);
  p.Add("pIndApuracao", ftInteger).SetAsInteger(FIndApuracao);
  FCurCalculoEncargo = ExecutarSQL(Format(TSQL::GetSQLEncargosImpostoFederal(), args), p);
}

void TnDPGerarImpostoFederal::ExcluirCreditosDebitos() {
  // Runs inside the writing's transaction: the deletion stands or falls
  // with the new debits.
  TBlockCommand b(nDMConexao(), nDMConexao()->PegarTipoCon());
  b.AddCommand(Format(TSQL::GetSQLDeleteCreditoFederal(),
                      {FiltroEmpresas("CODIGOEMPRESA"),
                       FIndApuracao == 2 ? " ORIGEMCREDITO IN (23) " : " ORIGEMCREDITO IN (21,22,24) ",
                       DataParaSQL(FCompet)}));
  b.AddCommand(Format(TSQL::GetSQLDeleteEncargosImpostoFederal(),
                      {FiltroEmpresas("CODIGOEMPRESA"), DataParaSQL(StartOfTheMonth(FCompet)),
                       DataParaSQL(DateOf(EndOfTheMonth(FCompet))), InteiroParaSQL(PegarFormaPagamento())}));
  b.ExecuteBlock();
}

void TnDPGerarImpostoFederal::GerarVencimentos(int codigoImposto, int variacaoImposto, TDateTime inicio,
                                               TDateTime fim) {
  TnComponent* c = CriarDM("TnKivDPGerarVencImp");
  try {
    auto* dm = dynamic_cast<TnDMDovodOroza*>(c);
    if (dm == nullptr) throw Exception("A classe TnKivDPGerarVencImp não é uma tela de parâmetros.");
    dm->Item("pCodigoImposto").SetAsInteger(codigoImposto);
    dm->Item("pVariacaoImposto").SetAsInteger(variacaoImposto);
    dm->Item("pDataInicial").SetAsDate(inicio);
    dm->Item("pDataFinal").SetAsDate(fim);
    dm->Item("pSubstituir").SetAsString("1");
    dm->Executar();
  } catch (...) {
    DestruirDMDefinitivo(c);
    throw;
  }
  DestruirDMDefinitivo(c);
}

Variant TnDPGerarImpostoFederal::PegarDataVencimento() {
  TnClientDataSet& e = *FCurCalculoEncargo;
  const int imposto = e.FieldByName("CODIGOIMPOSTO")->AsInteger();
  const int variacao = e.FieldByName("VARIACAOIMPOSTO")->AsInteger();
  const TDateTime compet = DateOf(e.FieldByName("COMPETPERAPUR")->AsDateTime());
  const TDateTime mes = StartOfTheMonth(compet);
  const auto chave = std::make_tuple(imposto, variacao, static_cast<double>(mes));
  if (auto it = FVencimentos.find(chave); it != FVencimentos.end()) return it->second;
  auto ler = [&]() {
    const Variant v =
        nDMSQLDataSet().PegarValorCampo("IMPOSTOVENCIMENTO", "VENCIMENTOQUOTA1",
                                        "     CODIGOIMPOSTO = " + std::to_string(imposto) +
                                            " AND VARIACAOIMPOSTO = " + std::to_string(variacao) +
                                            " AND PERIODOAPURACAOINICIAL = " + DataParaSQL(mes));
    return v.IsNull() || v.IsEmpty() ? TDateTime(0) : DateOf(v.AsDateTime());
  };
  const bool anual = e.FieldByName("INDAPURACAO")->AsInteger() != 1;
  // The 13th salary's debits share their tax codes and December's key with
  // the month's debits, so the table cannot hold both due dates: the 13th's
  // is the law's (20 December, brought forward to a banking day).
  TDateTime venc = anual ? VencimentoLegalImposto(20, compet, true) : ler();
  if (venc == 0) {
    GerarVencimentos(imposto, variacao, StartOfTheYear(compet), DateOf(EndOfTheYear(compet)));
    venc = ler();
  }
  Variant r = venc == 0 ? Variant::Null() : Variant::FromDate(venc);
  FVencimentos.emplace(chave, r);
  return r;
}

void TnDPGerarImpostoFederal::InserirDebitoFederal() {
  TnClientDataSet& e = *FCurCalculoEncargo;
  const int empresa = e.FieldByName("CODIGOEMPRESA")->AsInteger();
  const TDateTime compet = DateOf(e.FieldByName("COMPETPERAPUR")->AsDateTime());
  const double valor = RoundValor(e.FieldByName("VALOR")->AsFloat(), 2);
  // The base the charges were computed on goes with the debit; the
  // employees' contribution (1082) is charged on the amounts withheld, and
  // its base is the employees' INSS base of the contracts it holds: the
  // 13th's in the annual apuração, in the month's the month's and the 13th a
  // termination paid in it. December's payroll that revises the 13th (its
  // 13th's INSS in the annual apuração) holds the whole revised 13th as its
  // 13th's base: the month leaves it out, and the annual apuração takes of
  // it only the difference of the 13th's base it pays or takes back
  // (incidences 12 and 16), the 13th as finally due (Decreto 3.048/1999,
  // art. 214, par. 6).
  double base = RoundValor(e.FieldByName("BASECALCULO")->AsFloat(), 2);
  if (e.FieldByName("CODIGOIMPOSTO")->AsInteger() == 1082) {
    const std::string doContrato =
        " CE.CODIGOEMPRESA = IC.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = IC.CODIGOPERCALCULO AND "
        "CE.CODIGOFUNCCONTR = IC.CODIGOFUNCCONTR AND CE.CODIGOIMPOSTO = 1082";
    const std::string revisao13 = "EXISTS (SELECT 1 FROM CALCULOENCARGOS CE WHERE" + doContrato +
                                  " AND CE.INDAPURACAO = 2 AND CE.COMPETPERAPUR = :C0)";
    const std::string colunas =
        FIndApuracao == 2
            ? "CASE WHEN PC.CODIGOTIPOCALC = 1 THEN COALESCE((SELECT SUM(CV.VALOREVENTO * CASE WHEN "
              "EV.TIPOEVENTO IN (1, 2, 5) THEN 1 WHEN EV.TIPOEVENTO IN (3, 6) THEN -1 ELSE 0 END) FROM "
              "CALCULOEVENTO CV JOIN EVENTO EV ON EV.CODIGOEVENTO = CV.CODIGOEVENTO WHERE CV.CODIGOEMPRESA = "
              "IC.CODIGOEMPRESA AND CV.CODIGOPERCALCULO = IC.CODIGOPERCALCULO AND CV.CODIGOFUNCCONTR = "
              "IC.CODIGOFUNCCONTR AND CV.CODIGOEVENTO < 5000 AND EV.INCIDESOCIALCP IN (12, 16)), 0) ELSE "
              "IC.BASEINSS13FUNC END"
            : "CASE WHEN IC.BASEINSSFUNC IS NULL AND IC.BASEINSS13FUNC IS NULL "
              "THEN NULL ELSE COALESCE(IC.BASEINSSFUNC, 0) + CASE WHEN PC.CODIGOTIPOCALC = 1 AND " +
                  revisao13 + " THEN 0 ELSE COALESCE(IC.BASEINSS13FUNC, 0) END END";
    // One tax row per contract and period of a December revision: its
    // difference is read from the payroll once, on the first row.
    const std::string umaLinha =
        FIndApuracao == 2 ? " AND (COALESCE(PC.CODIGOTIPOCALC, 0) <> 1 OR NOT EXISTS (SELECT 1 FROM IMPOSTOCALCULO I2 WHERE "
                            "I2.CODIGOEMPRESA = IC.CODIGOEMPRESA AND I2.CODIGOPERCALCULO = IC.CODIGOPERCALCULO AND "
                            "I2.CODIGOFUNCCONTR = IC.CODIGOFUNCCONTR AND I2.SEQ < IC.SEQ))"
                          : "";
    const Variant competencia = Variant::FromDate(e.FieldByName("COMPETPERAPUR")->AsDateTime());
    auto segurados = ExecutarSQL(
        "SELECT SUM(" + colunas +
            ") FROM IMPOSTOCALCULO IC LEFT JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = IC.CODIGOEMPRESA AND "
            "PC.CODIGOPERCALCULO = IC.CODIGOPERCALCULO WHERE IC.CODIGOEMPRESA = :E AND EXISTS ("
            "SELECT 1 FROM CALCULOENCARGOS CE WHERE" +
            doContrato + " AND CE.VARIACAOIMPOSTO = :V AND CE.COMPETPERAPUR = :C AND CE.INDAPURACAO = :I)" +
            umaLinha,
        FIndApuracao == 2
            ? VarArrayOf({empresa, e.FieldByName("VARIACAOIMPOSTO")->AsInteger(), competencia, FIndApuracao})
            : VarArrayOf({competencia, empresa, e.FieldByName("VARIACAOIMPOSTO")->AsInteger(), competencia,
                          FIndApuracao}));
    // A termination no monthly payroll holds has no tax-calculation row:
    // its base is the one of its INSS events, as the termination recorded it.
    // A complement's INSS events hold the termination's base and its own
    // increase: only the increase over the termination (or the complement)
    // recorded before it is its salário-de-contribuição (Lei 8.212/1991,
    // art. 28, I), as its charges' bases are.
    const std::string incidencias = FIndApuracao == 2 ? "32" : "31, 32";
    auto rescisoes = ExecutarSQL(
        R"(SELECT SUM(RE.BASEEVENTO - CASE WHEN RE.COMPLEMENTAR > 0 THEN COALESCE((
             SELECT SUM(RA.BASEEVENTO) FROM RESCISAOEVENTO RA
              WHERE RA.CODIGOEMPRESA = RE.CODIGOEMPRESA AND RA.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR
                AND RA.CODIGOEVENTO = RE.CODIGOEVENTO
                AND RA.COMPLEMENTAR = (SELECT MAX(RB.COMPLEMENTAR) FROM RESCISAOEVENTO RB
                                        WHERE RB.CODIGOEMPRESA = RE.CODIGOEMPRESA
                                          AND RB.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR
                                          AND RB.COMPLEMENTAR < RE.COMPLEMENTAR)), 0) ELSE 0 END)
             FROM PERIODOCALCULO P JOIN RESCISAO R ON )" +
            TSQL::CondicaoRescisaoDoPeriodo("R.", "P.") + R"(
           JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA
            AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND RE.COMPLEMENTAR = R.COMPLEMENTAR
           JOIN EVENTO EV ON EV.CODIGOEVENTO = RE.CODIGOEVENTO
          WHERE P.CODIGOEMPRESA = :E AND P.CODIGOTIPOCALC IN (60, 61) AND EV.INCIDESOCIALCP IN ()" +
            incidencias + R"()
            AND EXISTS (SELECT 1 FROM CALCULOENCARGOS CE
                         WHERE CE.CODIGOEMPRESA = P.CODIGOEMPRESA AND CE.CODIGOPERCALCULO = P.CODIGOPERCALCULO
                           AND CE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR AND CE.CODIGOIMPOSTO = 1082
                           AND CE.VARIACAOIMPOSTO = :V AND CE.COMPETPERAPUR = :C AND CE.INDAPURACAO = :I)
            AND NOT EXISTS (SELECT 1 FROM IMPOSTOCALCULO IC
                             WHERE IC.CODIGOEMPRESA = P.CODIGOEMPRESA AND IC.CODIGOPERCALCULO = P.CODIGOPERCALCULO
                               AND IC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR))",
        VarArrayOf({empresa, e.FieldByName("VARIACAOIMPOSTO")->AsInteger(),
                    Variant::FromDate(e.FieldByName("COMPETPERAPUR")->AsDateTime()), FIndApuracao}));
    const bool temSegurados = !segurados->IsEmpty() && !segurados->Fields(0)->IsNull();
    const bool temRescisoes = !rescisoes->IsEmpty() && !rescisoes->Fields(0)->IsNull();
    if (temSegurados || temRescisoes)
      base = RoundValor((temSegurados ? segurados->Fields(0)->AsFloat() : 0) +
                            (temRescisoes ? rescisoes->Fields(0)->AsFloat() : 0),
                        2);
  }
  std::string inscr = ValorParaSQL(std::string());
  std::string tipoInscr = "0";
  std::string obs = ValorParaSQL(std::string());
  if (e.FieldByName("EHOBRA")->AsInteger() == 1) {
    const std::string cond = "CODIGOOUTEMP = " + std::to_string(e.FieldByName("CODIGOOUTEMP")->AsInteger());
    inscr =
        ValorParaSQL(nDMSQLDataSet().PegarValorCampo("OUTRAEMPRESA", "INSCRFEDERAL", cond), kTipoCampoTexto);
    tipoInscr =
        ValorParaSQL(nDMSQLDataSet().PegarValorCampo("OUTRAEMPRESA", "TIPOINSCR", cond), kTipoCampoInteiro);
    obs = ValorParaSQL(nDMSQLDataSet().PegarValorCampo("OUTRAEMPRESA", "NOMEOUTEMP", cond), kTipoCampoTexto);
  }
  const Variant venc = PegarDataVencimento();
  if (venc.IsNull())
    FAvisos->AddErro("Não foi encontrada a data de vencimento do imposto " +
                         std::to_string(e.FieldByName("CODIGOIMPOSTO")->AsInteger()) + "/" +
                         std::to_string(e.FieldByName("VARIACAOIMPOSTO")->AsInteger()) + " na competência " +
                         FormatDateTime("mm/yyyy", compet) + "; o débito foi gerado sem vencimento.",
                     empresa);
  const std::string zero = ValorParaSQL(0.0, kTipoCampoReal);
  FBlock->AddCommand(Format(TSQL::GetSQLInsertEncargosImpostoFederal(),
                            {InteiroParaSQL(empresa),
                             InteiroParaSQL(empresa),
                             InteiroParaSQL(1),
                             InteiroParaSQL(e.FieldByName("CODIGOIMPOSTO")->AsInteger()),
                             InteiroParaSQL(e.FieldByName("VARIACAOIMPOSTO")->AsInteger()),
                             InteiroParaSQL(e.FieldByName("INDAPURACAO")->AsInteger()),
                             InteiroParaSQL(0),
                             DataParaSQL(StartOfTheMonth(compet)),
                             DataParaSQL(DateOf(EndOfTheMonth(compet))),
                             ValorParaSQL(valor, kTipoCampoReal),
                             ValorParaSQL(valor, kTipoCampoReal),
                             zero,
                             zero,
                             ValorParaSQL(base, kTipoCampoReal),
                             zero,
                             zero,
                             zero,
                             ValorParaSQL(venc, kTipoCampoData),
                             inscr,
                             tipoInscr,
                             obs,
                             InteiroParaSQL(0),
                             InteiroParaSQL(1),
                             ValorParaSQL(std::string("MOX-DCTFWEB")),
                             InteiroParaSQL(nDMConexao()->CodigoUsuario()),
                             ValorParaSQL(Variant::FromDate(Now()), kTipoCampoDataHora),
                             InteiroParaSQL(1)}));
}

void TnDPGerarImpostoFederal::GerarImpostosFederais() {
  TnClientDataSet& e = *FCurCalculoEncargo;
  FProgresso->ConfigurarProgressoParcial(e.RecordCount(), "Gerando Impostos Federais...");
  FDebitosGerados = false;
  // Deletion and writing are one transaction: on any failure the earlier
  // debits and credits stay as they were.
  FBlock->LimparCommands();
  TEtapaTransacao trans;
  try {
    ExcluirCreditosDebitos();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& ex) {
    FBlock->LimparCommands();
    trans.Desfazer();
    FAvisos->AddErro(std::string("Ocorreu um erro ao excluir os Créditos e Débitos Federais: ") + ex.what());
    return;
  }
  try {
    for (e.First(); !e.Eof(); e.Next()) {
      FProgresso->IncProgressoParcial(0);
      InserirDebitoFederal();
      FProgresso->IncProgressoParcial(0);
    }
    FBlock->ExecuteBlock();
    trans.Confirmar();
  } catch (const EAbort&) {
    FBlock->LimparCommands();
    throw;
  } catch (const std::exception& ex) {
    FBlock->LimparCommands();
    trans.Desfazer();
    FAvisos->AddErro(std::string("Ocorreu um erro ao gerar os Impostos Federais: ") + ex.what());
    return;
  }
  FDebitosGerados = true;
  FAvisos->AddConfirmacao("Exclusão dos Créditos e Débitos Federais executado com sucesso!");
  if (!e.IsEmpty()) FAvisos->AddConfirmacao("Impostos Federais gerados com sucesso!");
  AvisarPeriodosSemEncargos(e.IsEmpty());
}

PL_REGISTER_CLASS(TnDPGerarImpostoFederal);
