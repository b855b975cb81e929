// The meal calculation screen: the meals of a competence per employee, meal
// scale, supplier and meal type, day by day from the employee's work scale,
// holidays and absences, with the absence discount of the voucher base.
#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <span>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/PermissaoFetchAll.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "staffdesk/calculation/CalculoValesDiario.h"
#include "staffdesk/calculation/nMoxDPCalculoValesComDesconto.h"

namespace staffdesk {

namespace {

// Raised by QuantidadeDoDia when a day of the work scale carries no kind at all, which points to
// the registrations behind the scale rather than to the meal tables.
const char* const kErroConfiguracao =
    "Verifique o Cadastro de Escalas, Horários, Histórico de Escala, etc. Erro de Configuração!";

int Inteiro(pl::TnClientDataSet& ds, const char* campo) { return InteiroCampo(ds, campo); }
pl::TDateTime Data(pl::TnClientDataSet& ds, const char* campo) { return DataCampo(ds, campo); }

}  // namespace

// Selections of the run.
struct TParametrosCalculoRefeicao {
  // Selections as the screen gives them, except Empresas: GerarFuncionariosCalculo replaces it
  // with the companies that result from the processing group.
  std::string Organogramas, Sindicatos, Empresas, Estabs, Funcs;
  int CodigoGrupoProc = 0;
};

// A run goes in three stages. The contracts that qualify are written to the work table CLCVR under
// a run number, the cursors are loaded for that number, and each contract is then calculated and
// committed on its own. The work rows are removed at the end whether the run succeeds or fails.
class TnMoxDPCalculoRefeicao : public TnMoxDPCalculoValesComDesconto {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "02 Funcionários\\075 Refeições";
    a.SetCaption("Cálculo Refeição");
    a.MenuIndex = 25;
    a.CriarHTTP = true;
  }

  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }

  void DataModuleCreate() override {
    TnMoxDPCalculoValesComDesconto::DataModuleCreate();
    FVisualDinamico = true;
    // Calcular opens its own transactions: one to fill CLCVR, one for each employee and scale, and
    // one to clear CLCVR.
    SetNaoCriarTrans(true);
    // FParams is the single parameter set shared by the cursor queries, the stored statements and
    // the detail batch. A name has to be added here before ParamByName can find it, and
    // TLoteDetalhe takes its column values from these same names.
    for (const auto& [nome, tipo] : std::initializer_list<std::pair<const char*, pl::TFieldType>>{
             {"CodigoEmpresa", pl::ftInteger}, {"CodigoFuncContr", pl::ftInteger}, {"Compet", pl::ftDate},
             {"DataInicial", pl::ftDate}, {"DataFinal", pl::ftDate}, {"CodigoOutEmp", pl::ftInteger},
             {"QtdeRefeicao", pl::ftInteger}, {"ValorRefeicao", pl::ftFloat}, {"OrigemDado", pl::ftInteger},
             {"CodigoEscalaRefeicao", pl::ftInteger}, {"CodigoTipoRefeicao", pl::ftInteger},
             {"SALDOCARTAO", pl::ftFloat}, {"DIASFALTA", pl::ftInteger}})
      FParams.Add(nome, tipo);
    SetMsgTreeExibir(true);
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnMoxDPCalculoValesComDesconto::DepoisConfigurar(form);
    form.Caption = "Cálculo Refeição";
    // The screen opens without a call-up chosen, whatever the base class configured before.
    Item("PConvocacao").Clear();
  }

  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override {
    TnMoxDPCalculoValesComDesconto::npqDovodOrozaParamExit(item);
    // On leaving the call-up item, the dates are filled from it for the selected companies. The
    // alias is compared in upper case, so its spelling in Form does not matter.
    if (pl::UpperCase(item.Alias) == "PCONVOCACAO") PreencherDatasConvocacaoVale(*this, "Empresas");
  }

  void ValidarDado() override {
    TnMoxDPCalculoValesComDesconto::ValidarDado();
    // Test mode skips only the two checks below; the validation of the base class has already run.
    if (pl::ModoTeste()) return;
    ValidarDatasVale(*this, "do Vale Refeição");
    ValidarPeriodoeSocialVale(InteiroDoItem(*this, "CodigoGrupoProc"), Param("Empresas"),
                              DataDoItem(*this, "Compet"));
  }

  void Executar() override {
    TnMoxDPCalculoValesComDesconto::Executar();
    // Messages of an earlier run are cleared first, so that the tree shows this run alone.
    LimparMsgTreeLista();
    Calcular();
  }

 private:
  // Copies the screen into fields once, so the whole run works with the same values. It must come
  // before GerarFuncionariosCalculo and CarregarCursores, which read the fields and FParams.
  void LerParametros() {
    FParametros.CodigoGrupoProc = InteiroDoItem(*this, "CodigoGrupoProc");
    FParametros.Empresas = Param("Empresas");
    FParametros.Estabs = Param("Estabelecimentos");
    FParametros.Funcs = Param("Funcionarios");
    FParametros.Organogramas = Param("Organogramas");
    FParametros.Sindicatos = Param("Sindicatos");
    FDataInicial = DataDoItem(*this, "DataInicial");
    FDataFinal = DataDoItem(*this, "DataFinal");
    FCompet = DataDoItem(*this, "Compet");
    FRecalcular = InteiroDoItem(*this, "Recalcular");
    // Option 0 counts absences within a date range of their own, and option 2 takes the number of
    // days typed. With another option the number and both dates stay zero, so nothing is
    // discounted.
    const int opcao = PegarDescontarFaltas();
    FDiasADescontar = opcao == 2 ? InteiroDoItem(*this, "pDiasDescontar") : 0;
    FDataInicialFaltas = opcao == 0 ? DataDoItem(*this, "pDataInicialFaltas") : 0;
    FDataFinalFaltas = opcao == 0 ? DataDoItem(*this, "pDataFinalFaltas") : 0;
    // These hold the whole period only while the cursors are loaded. CalcularFuncionarios later
    // overwrites both for each employee, and DataInicial again for each day.
    FParams.ParamByName("DataInicial").SetAsDate(FDataInicial);
    FParams.ParamByName("DataFinal").SetAsDate(FDataFinal);
  }

  void GerarFuncionariosCalculo() {
    // The sequence number marks the rows of this run in CLCVR, so several runs can share the
    // table. Every later query on it filters by this number.
    FIDCalculo = pl::PegarProximaSequence("GEN_IDCLCVR");
    // Must be decided before the next line, while Empresas still holds the selection from the
    // screen and not the companies expanded from the group.
    const bool intermitente = EhConvocacaoIntermitente(FParametros.Empresas, InteiroDoItem(*this, "PConvocacao"));
    FParametros.Empresas = pl::EmpresasGrupoCalculo(FParametros.CodigoGrupoProc, FParametros.Empresas, true);
    // The location table is joined only when branches or organization units were chosen. Otherwise
    // contracts without a location row would drop out for no reason.
    const bool comLocal = !pl::Trim(FParametros.Estabs).empty() || !pl::Trim(FParametros.Organogramas).empty();
    const std::string ini = pl::DataParaSQL(FDataInicial), fim = pl::DataParaSQL(FDataFinal);
    std::string sql =
        "SELECT DISTINCT CAST(" + std::to_string(FIDCalculo) + " AS BIGINT) AS IDCALCULO, F.CODIGOEMPRESA,"
        " F.CODIGOFUNCCONTR, FVR.CODIGOESCALAREFEICAO, F.DATAADM FROM FUNCCONTRATO F"
        " JOIN CFGEMPRESAMOX CEF ON (CEF.CODIGOEMPRESA = F.CODIGOEMPRESA)"
        " JOIN FUNCESCALAVALEREFEICAO FVR ON (FVR.CODIGOEMPRESA = F.CODIGOEMPRESA"
        "  AND FVR.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR)";
    const TSelecaoContratosVale comum =
        SelecaoContratosVale(FDataInicial, FDataFinal, intermitente, InteiroDoItem(*this, "PConvocacao"),
                             FParametros.Empresas, FParametros.Funcs, FParametros.Sindicatos);
    sql += comum.Juncoes;
    // The subquery keeps the latest transfer dated before the end of the period, so each contract
    // is filtered by one location. With an end of 31 March and transfers on 5 January and 10
    // March, the one of 10 March counts.
    if (comLocal)
      sql += " JOIN FUNCLOCAL T ON (T.CODIGOEMPRESA = F.CODIGOEMPRESA AND T.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
             "  AND T.DATATRANSF = (SELECT MAX(L.DATATRANSF) FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = F.CODIGOEMPRESA"
             "  AND L.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND L.DATATRANSF < " + fim + "))";
    // A company without a value in UTILREFEICAO takes part; only the value 1 leaves it out. The
    // scale history must overlap the period, and an empty end date means the scale is still in
    // force.
    sql += " WHERE (CEF.UTILREFEICAO IS NULL OR CEF.UTILREFEICAO <> 1)"
           "   AND FVR.DATAINICIAL <= " + fim + " AND (FVR.DATAFINAL >= " + ini + " OR FVR.DATAFINAL IS NULL)" +
           comum.Condicoes;
    if (comLocal) sql += FiltroLocalVale(FParametros.Estabs, FParametros.Organogramas);
    pl::TnDMConexao* con = pl::nDMConexao();
    if (con && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL) {
      auto n = pl::ExecutarSQL("SELECT COUNT(*) FROM CLCVR D JOIN (" + sql +
                               ") O ON (D.IDCALCULO = O.IDCALCULO AND D.CODIGOEMPRESA = O.CODIGOEMPRESA"
                               " AND D.CODIGOFUNCCONTR = O.CODIGOFUNCCONTR"
                               " AND D.CODIGOESCALAREFEICAO = O.CODIGOESCALAREFEICAO AND D.DATAADM = O.DATAADM)");
      if (n->Fields(0)->AsInteger() > 0) return;
    }
    // Committed on its own before the cursors are loaded. An error is raised again with the
    // table's name in front, so the user can tell this stage from the calculation.
    try {
      pl::TTransacao t;
      pl::ExecutarSQLDireto(MontarMergeCLCVR(sql));
      t.Commit();
    } catch (const std::exception& e) {
      throw pl::Exception(std::string("Ocorreu um erro no momento de inserir os dados na Tabela CLCVR. ") + e.what());
    }
  }

  // The source query must expose the five key columns under these very names, which is why it
  // gives the run number the alias IDCALCULO. The same five columns decide whether a row is
  // already there.
  static std::string MontarMergeCLCVR(const std::string& origem) {
    pl::TMergeUpsert m("CLCVR", "D", "IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOESCALAREFEICAO, DATAADM", origem);
    m.Merge("O",
            "D.IDCALCULO = O.IDCALCULO AND D.CODIGOEMPRESA = O.CODIGOEMPRESA AND D.CODIGOFUNCCONTR = O.CODIGOFUNCCONTR"
            " AND D.CODIGOESCALAREFEICAO = O.CODIGOESCALAREFEICAO AND D.DATAADM = O.DATAADM",
            "O.IDCALCULO, O.CODIGOEMPRESA, O.CODIGOFUNCCONTR, O.CODIGOESCALAREFEICAO, O.DATAADM");
    m.SetConstraint("pkclcvr");
    return m.toSQL();
  }

  // Loads the data for all contracts of the run at once, so the employee loop looks things up in
  // memory. It needs the CLCVR rows already committed and the period still in FParams.
  void CarregarCursores() {
    const std::string id = std::to_string(FIDCalculo);
    // Joining the history again gives one row per stretch of a scale. A contract that left a scale
    // and came back to it within the period appears twice, with different dates. The order by
    // company is what lets the loop detect a change of company.
    curFuncionario = pl::ExecutarSQL(
        "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOESCALAREFEICAO, FVR.DATAINICIAL, FVR.DATAFINAL, T.DATAADM"
        " FROM CLCVR T JOIN FUNCESCALAVALEREFEICAO FVR ON (FVR.CODIGOEMPRESA = T.CODIGOEMPRESA"
        "  AND FVR.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR AND FVR.CODIGOESCALAREFEICAO = T.CODIGOESCALAREFEICAO)"
        " WHERE T.IDCALCULO = " + id + " AND FVR.DATAINICIAL <= :DataFinal"
        "   AND (FVR.DATAFINAL >= :DataInicial OR FVR.DATAFINAL IS NULL)"
        " ORDER BY 1, 2, 3, 4",
        FParams);
    curEscalaRefeicaoDet = pl::ExecutarSQL(
        "SELECT DISTINCT D.CODIGOESCALAREFEICAO, D.CODIGOOUTEMP, D.CODIGOTIPOREFEICAO, D.CONFORME, D.QTDEUTIL,"
        " D.QTDESABADO, D.QTDEDOMINGO, D.QTDEFERIADO, D.QTDEFIXA FROM ESCALAREFEICAODET D"
        " WHERE D.CODIGOESCALAREFEICAO IN (SELECT T.CODIGOESCALAREFEICAO FROM CLCVR T WHERE T.IDCALCULO = " + id +
        ") ORDER BY 1, 2, 3");
    // The scale code has to come first in the index, because the employee loop selects the lines
    // of one scale with SetRange on that field.
    curEscalaRefeicaoDet->SetIndexFieldNames("CODIGOESCALAREFEICAO;CODIGOOUTEMP;CODIGOTIPOREFEICAO");
    // Brings the prices that start within the period plus the last one that started before it. For
    // March, with prices from 1 January and 15 March, both are loaded, so the days before the 15th
    // still find a price.
    curRefeicaoValorOutEmp = pl::ExecutarSQL(
        "SELECT V.CODIGOOUTEMP, V.CODIGOTIPOREFEICAO, V.DATAINICIAL, V.VALORREFEICAO FROM REFEICAOVALOROUTEMP V"
        " WHERE EXISTS (SELECT 1 FROM ESCALAREFEICAODET D JOIN CLCVR T ON (T.CODIGOESCALAREFEICAO ="
        "  D.CODIGOESCALAREFEICAO) WHERE T.IDCALCULO = " + id + " AND D.CODIGOOUTEMP = V.CODIGOOUTEMP"
        "  AND D.CODIGOTIPOREFEICAO = V.CODIGOTIPOREFEICAO)"
        "   AND (V.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM REFEICAOVALOROUTEMP X"
        "        WHERE X.CODIGOOUTEMP = V.CODIGOOUTEMP AND X.CODIGOTIPOREFEICAO = V.CODIGOTIPOREFEICAO"
        "          AND X.DATAINICIAL < :DataInicial) OR V.DATAINICIAL BETWEEN :DataInicial AND :DataFinal)"
        " ORDER BY 1, 2, 3",
        FParams);
    curRefeicaoValorOutEmp->SetIndexFieldNames("CODIGOOUTEMP;CODIGOTIPOREFEICAO;DATAINICIAL");
    // FDias receives pointers into these cursors a few lines below, so they must be loaded first
    // and must stay loaded while FDias is in use.
    FCursores.Carregar("CLCVR", FIDCalculo, FDataInicial, FDataFinal, FDataInicialFaltas, FDataFinalFaltas,
                       "DIMINUIREFEICAO", FParams);
    TRegraDiasEscala regra;
    regra.SabadoPelaEscala = true;
    // The same column that was given to the cursors above; it belongs to meals, while the day
    // rules themselves are shared with other vouchers.
    regra.ColunaDiminui = "DIMINUIREFEICAO";
    FDias = std::make_unique<TnMoxDiasEscalaVale>(FCursores.Ponteiros(), regra);

    CarregarCabecalhos();
    sqlRefeicaoQtdeDel = pl::GerarDBModelClientDataSet("RefeicaoQtdeDel");
    sqlRefeicaoQtdeDetDel = pl::GerarDBModelClientDataSet("RefeicaoQtdeDetDel");
    // a day already recorded (a run that keeps the rows) is left as it is
    FDetalhes = std::make_unique<TLoteDetalhe>(
        "REFEICAOQTDEDET",
        std::vector<TColunaDetalhe>{{"CODIGOEMPRESA", "CodigoEmpresa", "INTEGER"},
         {"CODIGOFUNCCONTR", "CodigoFuncContr", "INTEGER"},
         {"COMPETREFEICAO", "Compet", "DATE"},
         {"CODIGOESCALAREFEICAO", "CodigoEscalaRefeicao", "INTEGER"},
         {"DATAREFEICAO", "DataInicial", "DATE"},
         {"CODIGOOUTEMP", "CodigoOutEmp", "INTEGER"},
         {"CODIGOTIPOREFEICAO", "CodigoTipoRefeicao", "INTEGER"},
         {"QTDEREFEICAO", "QtdeRefeicao", "INTEGER"},
         {"VALORREFEICAO", "ValorRefeicao", "NUMERIC(16,2)"},
         {"ORIGEMDADO", "OrigemDado", "SMALLINT"}},
        "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETREFEICAO, CODIGOESCALAREFEICAO, DATAREFEICAO, CODIGOOUTEMP, "
        "CODIGOTIPOREFEICAO");
  }

  // A statement of the employee's transaction sent with the next round trip.
  void Adiar(const char* nome) { pl::ExecutarSQLLote(nome, std::vector<const pl::TParams*>{&FParams}, nullptr, true); }

  // The headers of the competence stored for the run's contracts.
  void CarregarCabecalhos() {
    // Reading the headers once into a set spares a query for each employee when choosing between
    // insert and update. CalcularFuncionarios keeps the set current as it writes.
    FCabecalhos.clear();
    auto c = pl::ExecutarSQL("SELECT Q.CODIGOEMPRESA, Q.CODIGOFUNCCONTR, Q.CODIGOESCALAREFEICAO FROM REFEICAOQTDE Q"
                             " WHERE " + FiltroContratosDaExecucao("CLCVR", FIDCalculo, "Q") +
                             " AND Q.COMPETREFEICAO = " + pl::DataParaSQL(FCompet));
    for (c->First(); !c->Eof(); c->Next())
      FCabecalhos.insert({c->Fields(0)->AsInteger(), c->Fields(1)->AsInteger(), c->Fields(2)->AsInteger()});
  }

  // Used on both the normal and the failure path, so it must cope with a load that stopped
  // halfway.
  void DestruirCursores() {
    for (auto* c : {&curFuncionario, &curEscalaRefeicaoDet, &curRefeicaoValorOutEmp}) pl::DestruirSQL(*c);
    FCursores.Destruir();
    FDias.reset();
    for (auto* s : {&sqlRefeicaoQtdeDel, &sqlRefeicaoQtdeDetDel}) s->reset();
    FDetalhes.reset();
    FDiasEscala.clear();
  }

  void ExcluirCLCVR() {
    try {
      pl::TTransacao t;
      pl::ExecutarSQLDireto("Delete from CLCVR where IDCalculo = :pIDCalculo", pl::Variant(FIDCalculo));
      t.Commit();
    } catch (const std::exception& e) {
      throw pl::Exception(std::string("Ocorreu um erro no momento de Excluir os dados Temporários na Tabela CLCVR. ") +
                          e.what());
    }
  }

  // The order is fixed: parameters, work rows, cursors, calculation, clean-up. Employees already
  // committed stay saved when a later one fails.
  void Calcular() {
    LerParametros();
    FAvisoDataPrevTermino = false;
    pl::TnFetchAllSaver semFetchAll(false);
    GerarFuncionariosCalculo();
    try {
      CarregarCursores();
      CalcularFuncionarios();
    } catch (...) {
      // the run's work rows go also after a failure, whose message stands
      DestruirCursores();
      try {
        ExcluirCLCVR();
      } catch (...) {
      }
      throw;
    }
    DestruirCursores();
    // Outside the try, so a failure to clear the work rows is reported here, although the
    // calculation is already saved.
    ExcluirCLCVR();
    // The open meal screens are refreshed for the current company; an empty or non-numeric value
    // becomes 0.
    const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0);
    for (const char* tela :
         {"TnMoxDMRefeicaoQtde", "TnMoxDCRefeicaoQtde", "TnMoxDMRefeicaoQtdeDet", "TnMoxDCRefeicaoQtdeDet"})
      pl::AtualizarDM(tela, "", empresa);
    MsgTree(pl::ntMsgConfirmacao, "Concluído");
  }

  void CalcularFuncionarios() {
    int ultimaEmpresa = 0;
    // Holds the refusal for the company being processed. The access check runs once per company,
    // and a refusal becomes an error under that company's node while the other companies go on.
    bool recusada = false;
    pl::TnNoMsg noEmpresa = 0;
    const double saldo = pl::StrToFloatDef(pl::Trim(Param("pSaldoCartao")), 0);
    pl::TnClientDataSet& f = *curFuncionario;
    pl::TnClientDataSet& det = *curEscalaRefeicaoDet;
    for (f.First(); !f.Eof(); f.Next()) {
      FCodigoEmpresa = Inteiro(f, "CODIGOEMPRESA");
      FCodigoFuncContr = Inteiro(f, "CODIGOFUNCCONTR");
      const std::int32_t escala = Inteiro(f, "CODIGOESCALAREFEICAO");
      const pl::TDateTime inicioEscala = Data(f, "DATAINICIAL"), fimEscala = Data(f, "DATAFINAL");
      // The period is cut to the stretch in which this scale applies. With a period of 1 to 31
      // March and a scale from 10 March without an end, the days run from the 10th to the 31st.
      FDataInicialHist = inicioEscala > FDataInicial ? inicioEscala : FDataInicial;
      FDataFinalHist = fimEscala <= 0 || fimEscala > FDataFinal ? FDataFinal : fimEscala;
      FDataAdm = Data(f, "DATAADM");
      // A fresh discount for each row, so days left over from one employee never pass to the next.
      FDesconto = TDescontoDias{};
      double total = 0;

      if (FCodigoEmpresa != ultimaEmpresa) {
        noEmpresa = MsgTree(pl::ntMsgConfirmacao, EmpresaNomeVale(FCodigoEmpresa));
        ultimaEmpresa = FCodigoEmpresa;
        recusada = false;
        try {
          pl::ControleUsuario()->ValidarAcaoUsuarioMox(FCodigoEmpresa, 1, FCompet, FCompet);
        } catch (const std::exception& e) {
          MsgTree(pl::ntMsgErro, e.what(), noEmpresa);
          recusada = true;
        }
      }
      if (recusada) continue;
      det.SetRange({escala}, {escala});
      // Removes the range at the end of each pass, also on continue or an exception, so the shared
      // cursor is never left filtered by the previous scale.
      struct TFimFaixa {
        pl::TnClientDataSet& d;
        ~TFimFaixa() { d.CancelRange(); }
      } fimFaixa{det};
      det.First();
      // A scale without lines is skipped before the transaction, so rows stored earlier for it are
      // neither removed nor changed.
      if (det.Eof()) continue;

      FParams.ParamByName("CodigoEmpresa").SetAsInteger(FCodigoEmpresa);
      FParams.ParamByName("CodigoFuncContr").SetAsInteger(FCodigoFuncContr);
      FParams.ParamByName("Compet").SetAsDate(FCompet);
      FParams.ParamByName("DataInicial").SetAsDate(FDataInicialHist);
      FParams.ParamByName("DataFinal").SetAsDate(FDataFinalHist);
      FParams.ParamByName("CodigoOutEmp").SetAsInteger(Inteiro(det, "CODIGOOUTEMP"));
      // The origin written to each detail is the recalculation choice less one: 1 gives 0, 2 gives
      // 1 and 3 gives 2.
      FParams.ParamByName("OrigemDado").SetAsInteger(FRecalcular - 1);
      FParams.ParamByName("CodigoEscalaRefeicao").SetAsInteger(escala);
      FParams.ParamByName("CodigoTipoRefeicao").SetAsInteger(Inteiro(det, "CODIGOTIPOREFEICAO"));
      FParams.ParamByName("DIASFALTA").SetAsInteger(FDiasADescontar);
      FParams.ParamByName("SALDOCARTAO").SetAsFloat(saldo);

      // One transaction per employee and scale: an exception before the commit ends the run but
      // leaves the employees already done untouched.
      pl::TTransacao t;
      // the days go to the database together, before the commit
      pl::TAdiamentoGravacao adiamento;
      // the header stored before (a run over every row removes it first)
      const TChaveCabecalho chave{FCodigoEmpresa, FCodigoFuncContr, escala};
      bool existe = FCabecalhos.count(chave) > 0;
      if (FRecalcular == 1) {
        Adiar("RefeicaoQtdeDetDel");
        Adiar("RefeicaoQtdeDel");
        existe = false;
      } else if (FRecalcular != 3) {
        // Executed at once rather than queued, because the number of headers removed decides the
        // next write. If none was removed, a stored header stays and is updated instead of
        // inserted.
        sqlRefeicaoQtdeDetDel->Execute(FParams);
        if (sqlRefeicaoQtdeDel->Execute(FParams) > 0) existe = false;
      }
      // Must run before the header is written, because the header stores the number of days to
      // discount. The value set in DIASFALTA earlier served only the statements before this point.
      CalcularDiasADescontar();
      FParams.ParamByName("DIASFALTA").SetAsInteger(FDesconto.ADescontar);
      Adiar(existe ? "RefeicaoQtdeUpd" : "RefeicaoQtdeIns");
      // The same contract and scale can return with another stretch of history. In a run that
      // keeps the rows, that second pass then finds the header and updates it.
      FCabecalhos.insert(chave);

      for (; !det.Eof(); det.Next()) {
        const std::int32_t fornecedor = Inteiro(det, "CODIGOOUTEMP"), tipo = Inteiro(det, "CODIGOTIPOREFEICAO");
        FParams.ParamByName("CodigoOutEmp").SetAsInteger(fornecedor);
        FParams.ParamByName("CodigoEscalaRefeicao").SetAsInteger(escala);
        FParams.ParamByName("CodigoTipoRefeicao").SetAsInteger(tipo);
        const int conforme = Inteiro(det, "CONFORME");
        // 1 follows the work scale day by day; 2 records a fixed quantity once. A line with
        // another value adds nothing.
        if (conforme == 1) {
          if (FDiasEscala.empty()) GerarDiasEscala(FDataInicialHist, FDataFinalHist);
          // The discount starts again for each line of the scale. With 2 days to discount and two
          // lines by day, each line has its own 2 days to lose.
          FDesconto.Descontados = 0;
          for (const TDadosEscala& dia : FDiasEscala) {
            int qtde = QuantidadeDoDia(det, dia.TipoHorario);
            if (FDias->EstaAfastado(FCodigoEmpresa, FCodigoFuncContr, dia.DataEscala)) qtde = 0;
            FAvisoDataPrevTermino = FDias->AvisoDataPrevTermino;
            // The price is looked up for each day, so a change in the middle of the period applies
            // from its own date.
            const double valor = ValorEmVigor(*curRefeicaoValorOutEmp, "CODIGOOUTEMP", fornecedor,
                                              "CODIGOTIPOREFEICAO", tipo, dia.DataEscala, "VALORREFEICAO");
            FParams.ParamByName("QtdeRefeicao").SetAsInteger(qtde);
            // From here on DataInicial is the day of the meal, which the batch writes to
            // DATAREFEICAO.
            FParams.ParamByName("DataInicial").SetAsDate(dia.DataEscala);
            FParams.ParamByName("ValorRefeicao").SetAsFloat(valor);
            // The quantity is tested first on purpose: a day without a meal ends the test there
            // and does not use up a day of the discount.
            if (qtde <= 0 || FDesconto.Descontar()) continue;
            FDetalhes->Adicionar(FParams);
            total += valor;
          }
          FDiasEscala.clear();
          FParams.ParamByName("QtdeRefeicao").SetAsInteger(0);
        } else if (conforme == 2) {
          const int qtde = Inteiro(det, "QTDEFIXA");
          // There are no separate days here, so the price in force on the last day of the stretch
          // is used for the whole quantity.
          const double valor = ValorEmVigor(*curRefeicaoValorOutEmp, "CODIGOOUTEMP", fornecedor, "CODIGOTIPOREFEICAO",
                                            tipo, FDataFinalHist, "VALORREFEICAO");
          FParams.ParamByName("QtdeRefeicao").SetAsInteger(qtde);
          FParams.ParamByName("ValorRefeicao").SetAsFloat(valor);
          // A fixed quantity is not reduced day by day: the line is recorded whole or, while a
          // discount is due, not at all.
          if (qtde > 0 && !FDesconto.Deve()) {
            FDetalhes->Adicionar(FParams);
            total += valor;
          }
        }
      }
      // "Todos" removed every day of the employee's scale above: nothing to
      // meet, the days go by a plain insert.
      FDetalhes->Gravar(FRecalcular == 1);
      adiamento.Concluir();
      t.Commit();
      // Comes after the commit, so the employee's notice and total appear only for what was saved.
      AvisarFuncionarioVale(*this, FCodigoEmpresa, FCodigoFuncContr, total, FAvisoDataPrevTermino);
    }
  }

  // The days of the employee from the admission on.
  void GerarDiasEscala(pl::TDateTime inicio, pl::TDateTime fim) {
    FDiasEscala.clear();
    // An admission after the end leaves the list empty. Otherwise the days start at the later of
    // the two dates: admitted on the 10th, a range from the 1st to the 31st yields the 10th to the
    // 31st.
    if (FDataAdm > fim) return;
    FDiasEscala = FDias->GerarDiasEscala(FCodigoEmpresa, FCodigoFuncContr, std::max(FDataAdm, inicio), fim);
  }

  // Settles how many days to discount, either from the fixed number or by counting the absent days
  // in the absence range, which may differ from the meal period.
  void CalcularDiasADescontar() {
    if (PegarDescontarFaltas() != 0) {
      FDesconto.ADescontar = FDiasADescontar;
      return;
    }
    FDesconto.ADescontar = 0;
    GerarDiasEscala(FDataInicialFaltas, FDataFinalFaltas);
    for (const TDadosEscala& dia : FDiasEscala)
      if (FDias->EstaAfastado(FCodigoEmpresa, FCodigoFuncContr, dia.DataEscala)) ++FDesconto.ADescontar;
    FAvisoDataPrevTermino = FDias->AvisoDataPrevTermino;
    // The list has to be emptied, because the meal loop generates days only when it is empty and
    // would otherwise use those of the absence range.
    FDiasEscala.clear();
  }

  // The quantity of the scale line for a kind of day.
  static int QuantidadeDoDia(pl::TnClientDataSet& det, TTipoHorarios tipo) {
    switch (tipo) {
      // An undefined kind stops the run with the configuration message instead of passing silently
      // as a day without meals.
      case thNone: throw pl::Exception(kErroConfiguracao);
      case thNormal: return Inteiro(det, "QTDEUTIL");
      case thFeriado: return Inteiro(det, "QTDEFERIADO");
      case thSabado: return Inteiro(det, "QTDESABADO");
      case thDomingo: return Inteiro(det, "QTDEDOMINGO");
      default: return 0;  // day off; holidays without Sunday and teachers' days have no column
    }
  }

  pl::TParams FParams;
  // Working list used twice per employee, first for the absence range and then for the meal
  // period; each use clears it when done.
  std::vector<TDadosEscala> FDiasEscala;
  std::int64_t FIDCalculo = 0;
  std::int32_t FCodigoFuncContr = 0;
  int FDiasADescontar = 0;
  std::int32_t FCodigoEmpresa = 0;
  int FRecalcular = 0;
  TParametrosCalculoRefeicao FParametros;
  pl::TDateTime FDataInicial = 0, FDataFinal = 0, FCompet = 0;
  // The part of the period covered by the scale row being processed, as opposed to the full period
  // above.
  pl::TDateTime FDataInicialHist = 0, FDataFinalHist = 0;
  pl::TDateTime FDataInicialFaltas = 0, FDataFinalFaltas = 0;
  pl::TDateTime FDataAdm = 0;
  bool FAvisoDataPrevTermino = false;
  TDescontoDias FDesconto;
  std::unique_ptr<pl::TnClientDataSet> curFuncionario, curEscalaRefeicaoDet, curRefeicaoValorOutEmp;
  TCursoresDiasVale FCursores;
  std::unique_ptr<TnMoxDiasEscalaVale> FDias;
  std::unique_ptr<pl::TnDMClientDataSet> sqlRefeicaoQtdeDel, sqlRefeicaoQtdeDetDel;
  using TChaveCabecalho = std::tuple<int, int, int>;  // company, contract, meal scale
  // Headers known to exist for the competence; the key must match the columns read in
  // CarregarCabecalhos, in the same order.
  std::set<TChaveCabecalho> FCabecalhos;
  std::unique_ptr<TLoteDetalhe> FDetalhes;

  // The numbers given to Recalcular are compared directly in CalcularFuncionarios and also produce
  // the origin of the details, so changing them changes what is deleted and stored.
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "Compet", .Caption = "Competência", .Dicionario = "DICDATAMESANO", .Requerid = true},
      {.Alias = "PConvocacao",
       .Caption = "Convocação",
       .Dicionario = "CODIGOCONVOCACAO",
       .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "DataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "DataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "Recalcular",
       .Caption = "Recalcular",
       .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = "Todos=1;Gerados=2;Não=3"},
      {.Alias = "CodigoGrupoProc",
       .Caption = "Grupo Processamento",
       .Dicionario = "CodigoGrupoProc",
       .Consult = "nmoxDCGrupoProcessam"},
      {.Alias = "Empresas", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
      {.Alias = "Estabelecimentos", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true},
      {.Alias = "Organogramas", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true},
      {.Alias = "Funcionarios", .Caption = "Contratos", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true},
      {.Alias = "Sindicatos", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true},
  };
};

}  // namespace staffdesk

// The class is declared in no header, so this registration is what makes the screen known to the
// platform.
PL_REGISTER_CLASS(staffdesk::TnMoxDPCalculoRefeicao);
