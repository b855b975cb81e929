// The benefit calculation screen: the benefits of a competence per employee,
// provider and benefit type, day by day from the employee's work scale (or
// one item for the period), with the absence discount of the voucher base.
#include <algorithm>
#include <memory>
#include <span>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/PermissaoFetchAll.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/repo/DMClientDataSet.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/calculation/CalculoValesDiario.h"
#include "staffdesk/calculation/nMoxDPCalculoValesComDesconto.h"

namespace staffdesk {

namespace {

int Inteiro(pl::TnClientDataSet& ds, const char* campo) { return InteiroCampo(ds, campo); }
pl::TDateTime Data(pl::TnClientDataSet& ds, const char* campo) { return DataCampo(ds, campo); }

// Null counts as 0, so a line whose VALOR is empty gives a quantity of 0.
double Real(pl::TnClientDataSet& ds, const char* campo) {
  pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsFloat();
}

}  // namespace

// The run's copy of the panel.
struct TParametrizacao {
  // CarregarParametrizacao assigns every field at the start of a run, so nothing is carried over
  // from the run before.
  int CodigoGrupoProc = 0;
  // Lists in the text form the SQL filters take. Empresas is replaced by the companies of the
  // processing group once the typed text has been tested.
  std::string Empresas, Estabs, Funcs, Organogramas, Sindicatos;
  pl::TDateTime DataInicial = 0, DataFinal = 0, Compet = 0;
  int Processar = 0;
  std::string CodigoEscalaBeneficio;
  int CodigoConvocacao = 0;
};

// Executar drives a run: it copies the panel, draws a run id, stores the selected contracts in
// CLCBENEFICIO under that id and reads the cursors once, filtered by the same id.
// CalcularFuncionario then handles one contract at a time, CalcularLinhas writes its header and
// CalcularLinha its items, so a commit covers one whole employee. FParams is the channel between
// these steps: each one sets the values it knows and the statements read them from there, which
// makes the order of the assignments matter.
class TnMoxDPCalculoBeneficio : public TnMoxDPCalculoValesComDesconto {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "02 Funcionários\\065 Benefícios";
    a.SetCaption("Cálculo Benefícios");
    a.MenuIndex = 25;
  }

  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }

  void DataModuleCreate() override {
    TnMoxDPCalculoValesComDesconto::DataModuleCreate();
    FVisualDinamico = true;
    // The steps open their own transactions: one to clear the work table, one to fill it and one
    // per employee, so employees already committed stay recorded when a later one fails.
    SetNaoCriarTrans(true);
    // Declares each name that ParamByName asks for in this class. The batch of days and the model
    // statements read the same list, so a new parameter has to be added here first.
    for (const auto& [nome, tipo] : std::initializer_list<std::pair<const char*, pl::TFieldType>>{
             {"CodigoEmpresa", pl::ftInteger}, {"CodigoFuncContr", pl::ftInteger}, {"Compet", pl::ftDate},
             {"DataInicial", pl::ftDate}, {"DataFinal", pl::ftDate}, {"CodigoOutEmp", pl::ftInteger},
             {"QtdeBeneficio", pl::ftFloat}, {"ValorBeneficio", pl::ftFloat}, {"OrigemDado", pl::ftInteger},
             {"CodigoEscalaBeneficio", pl::ftInteger}, {"TipoBeneficio", pl::ftInteger},
             {"DataBeneficio", pl::ftDate}, {"SALDOCARTAO", pl::ftFloat}, {"DIASFALTA", pl::ftInteger}})
      FParams.Add(nome, tipo);
    SetMsgTreeExibir(true);
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnMoxDPCalculoValesComDesconto::DepoisConfigurar(form);
    form.Caption = "Cálculo Benefíco";
    // The screen opens without a convocation, whatever the base configuration left in the item.
    Item("PConvocacao").SetValue("");
  }

  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override {
    TnMoxDPCalculoValesComDesconto::npqDovodOrozaParamExit(item);
    // The alias is compared in upper case, so PConvocacao matches. Leaving the field is what
    // brings the convocation's dates into the panel.
    if (pl::UpperCase(item.Alias) == "PCONVOCACAO") PreencherDatasConvocacaoVale(*this, "pCodigoEmpresa");
  }

  void ValidarDado() override {
    TnMoxDPCalculoValesComDesconto::ValidarDado();
    // Test mode skips just the check of the dates; the eSocial period below is validated in both
    // modes.
    if (!pl::ModoTeste()) ValidarDatasVale(*this, "do Vale Benefício");
    ValidarPeriodoeSocialVale(InteiroDoItem(*this, "pCodigoGrupoProc"), Param("pCodigoEmpresa"),
                              DataDoItem(*this, "Compet"));
  }

  // The order is fixed: the parameters feed the selection, the run id must exist before the work
  // table is touched, and the cursors join that table, so they can only be read once it is filled.
  void Executar() override {
    TnMoxDPCalculoValesComDesconto::Executar();
    LimparMsgTreeLista();
    // CarregarParametrizacao sets this in mode 2 only, so without the reset the days of an earlier
    // run would be discounted again.
    FDiasADescontar = 0;
    Progresso = pl::CriarProgresso(this);
    Progresso->MostrarMultiplo();
    // A guard whose destructor runs Finalizar on each way out, exceptions included. It is created
    // after Progresso because Finalizar releases the bar last.
    struct TFim {
      TnMoxDPCalculoBeneficio& s;
      ~TFim() { s.Finalizar(); }
    } fim{*this};
    Progresso->SetTexto("Carregando Parametrização.");
    CarregarParametrizacao();
    Progresso->SetTexto("Inicializando Variáveis.");
    InicializarVariaveis();
    // Lives until the end of Executar. Locals are destroyed in reverse order, so it is gone by the
    // time the guard above runs Finalizar.
    pl::TnFetchAllSaver semFetchAll(false);
    LimparTabelaTemCLCBeneficio();
    Progresso->SetTexto("Carregando Tabelas Temporarias.");
    CarregarTabelaTemCLCBeneficio();
    Progresso->SetTexto("Carregando Cursores.");
    Progresso->ConfigurarProgressoParcial(17);
    CarregarCursores();
    // The total comes from the employee cursor, so this has to follow CarregarCursores.
    Progresso->ConfigurarProgressoTotal(*curFuncionario);
    for (curFuncionario->First(); !curFuncionario->Eof(); curFuncionario->Next()) {
      CalcularFuncionario();
      Progresso->IncProgressoTotal();
    }
  }

  // Removes the run's rows of the work table in a transaction of its own.
  void LimparTabelaTemCLCBeneficio() {
    // The bar may be missing, as this method is public and can be called outside a run.
    if (Progresso) Progresso->SetTexto("Limpando Tabelas Temporarias.");
    pl::TTransacao t;
    // Filtering by the run id leaves the rows of other runs in the same table alone.
    pl::ExecutarSQLDireto("DELETE FROM CLCBENEFICIO WHERE IDCALCULO = :pIDCalculo", pl::Variant(FIDCalculo));
    t.Commit();
  }

 private:
  void CarregarParametrizacao() {
    TParametrizacao& p = FParametrizacao;
    p.CodigoGrupoProc = InteiroDoItem(*this, "pCodigoGrupoProc");
    p.Empresas = Param("pCodigoEmpresa");
    p.Estabs = Param("pCodigoEstab");
    p.Funcs = Param("pCodigoFuncContr");
    p.Organogramas = Param("Organogramas");
    p.Sindicatos = Param("Sindicatos");
    p.DataInicial = DataDoItem(*this, "DataInicial");
    p.DataFinal = DataDoItem(*this, "DataFinal");
    p.Compet = DataDoItem(*this, "Compet");
    p.Processar = InteiroDoItem(*this, "pProcessar");
    p.CodigoEscalaBeneficio = Param("pCodigoEscalaBeneficio");
    p.CodigoConvocacao = InteiroDoItem(*this, "PConvocacao");
    // the intermittent variant is told by the companies as typed
    FIntermitente = EhConvocacaoIntermitente(p.Empresas, p.CodigoConvocacao);
    // From here on Empresas is the expanded list, used both to select the contracts and to load
    // the company settings.
    p.Empresas = pl::EmpresasGrupoCalculo(p.CodigoGrupoProc, p.Empresas, true);
    // PegarDescontarFaltas chooses the source of the absence days: 2 takes the number typed, 0
    // takes a date window in which CalcularDiasADescontar counts them per employee, and any other
    // value leaves the 0 set by Executar.
    if (PegarDescontarFaltas() == 2) FDiasADescontar = InteiroDoItem(*this, "pDiasDescontar");
    if (PegarDescontarFaltas() == 0) {
      FDataInicialFaltas = DataDoItem(*this, "pDataInicialFaltas");
      FDataFinalFaltas = DataDoItem(*this, "pDataFinalFaltas");
    }
  }

  void InicializarVariaveis() {
    // A new number from the sequence for each run; it keys the work rows and each cursor built
    // from them.
    FIDCalculo = pl::PegarProximaSequence("GEN_IDCLCBENEFICIO");
    // With 0 here the first employee counts as a change of company, which opens the company's
    // message node and checks the user's permission.
    FCodigoEmpresaAnt = 0;
    FErroLimite = false;
    FAvisoDataPrevTermino = false;
  }

  // Builds the SELECT that feeds the INSERT of CarregarTabelaTemCLCBeneficio, so its five columns
  // must keep the order of that column list. Both subqueries take the latest row started up to the
  // final date: for a period ending on 31 March, of the rows starting in January, on 15 March and
  // in April, the one of 15 March is used. They are inner joins, so a contract without a benefit
  // row or a location row by then is not selected.
  std::string MontarSQLFuncionarios() const {
    const TParametrizacao& p = FParametrizacao;
    const std::string fim = pl::DataParaSQL(p.DataFinal);
    std::string sql =
        "SELECT CAST(" + std::to_string(FIDCalculo) + " AS BIGINT), F.CODIGOEMPRESA, F.CODIGOFUNCCONTR,"
        " FB.CODIGOESCALABENEFICIO, F.DATAADM FROM FUNCCONTRATO F"
        " JOIN CFGEMPRESAMOX CEF ON (CEF.CODIGOEMPRESA = F.CODIGOEMPRESA)"
        " JOIN FUNCBENEFICIO FB ON (FB.CODIGOEMPRESA = F.CODIGOEMPRESA AND FB.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
        "  AND FB.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCBENEFICIO X WHERE X.CODIGOEMPRESA = F.CODIGOEMPRESA"
        "  AND X.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND X.DATAINICIAL <= " + fim + "))"
        " JOIN FUNCLOCAL T ON (T.CODIGOEMPRESA = F.CODIGOEMPRESA AND T.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR"
        "  AND T.DATATRANSF = (SELECT MAX(L.DATATRANSF) FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = F.CODIGOEMPRESA"
        "  AND L.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND L.DATATRANSF <= " + fim + "))";
    const TSelecaoContratosVale comum = SelecaoContratosVale(p.DataInicial, p.DataFinal, FIntermitente,
                                                             p.CodigoConvocacao, p.Empresas, p.Funcs, p.Sindicatos);
    // The null test is needed because in SQL a null compared with <> 1 is not true, and companies
    // with no value set would drop out.
    sql += comum.Juncoes + " WHERE (CEF.UTILBENEFICIO IS NULL OR CEF.UTILBENEFICIO <> 1)" + comum.Condicoes +
           FiltroLocalVale(p.Estabs, p.Organogramas);
    sql += pl::FilterInterval("FB.CODIGOESCALABENEFICIO", p.CodigoEscalaBeneficio);
    return sql + " ORDER BY 2, 3";
  }

  void CarregarTabelaTemCLCBeneficio() {
    // The insert does not read these two; they are set for the queries of CarregarCursores, which
    // take the period from FParams.
    FParams.ParamByName("DataInicial").SetAsDate(FParametrizacao.DataInicial);
    FParams.ParamByName("DataFinal").SetAsDate(FParametrizacao.DataFinal);
    pl::TTransacao t;
    pl::ExecutarSQLDireto(
        "INSERT INTO CLCBENEFICIO (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOESCALABENEFICIO, DATAADM) " +
        MontarSQLFuncionarios());
    // The commit closes the work rows before the cursors read them.
    t.Commit();
  }

  // Reads in one go what the loop needs, so employees are served by ranges and keys on data
  // already loaded instead of a query each. The index fields given to a cursor must match, in
  // order, the keys later passed to SetRange or FindKey.
  void CarregarCursores() {
    const std::string id = std::to_string(FIDCalculo);
    const TParametrizacao& p = FParametrizacao;
    Carregando("Funcíonarios.");
    // Ordering by company and then contract keeps a company's employees together, which lets
    // CalcularFuncionario spot a new company by comparing with the previous row.
    curFuncionario = pl::ExecutarSQL(
        "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOESCALABENEFICIO, T.DATAADM FROM CLCBENEFICIO T"
        " WHERE T.IDCALCULO = " + id + " ORDER BY 1, 2");
    Carregando("EscalaBeneficioDet.");
    curEscalaBeneficioDet = pl::ExecutarSQL(
        "SELECT T.CODIGOEMPRESA, D.CODIGOESCALABENEFICIO, T.CODIGOFUNCCONTR, D.CODIGOOUTEMP, D.TIPOBENEFICIO,"
        " D.DATAINICIAL, D.CONFORME, D.VALOR, D.QTDESABADO, D.QTDEDOMINGO, D.QTDEFERIADO"
        " FROM CLCBENEFICIO T JOIN BENEFICIOESCALADET D ON (D.CODIGOESCALABENEFICIO = T.CODIGOESCALABENEFICIO)"
        " WHERE T.IDCALCULO = " + id + " ORDER BY 1, 2, 3, 4, 5");
    // The same order as the three keys CalcularFuncionario passes to SetRange: company, scale,
    // contract.
    curEscalaBeneficioDet->SetIndexFieldNames("CODIGOEMPRESA;CODIGOESCALABENEFICIO;CODIGOFUNCCONTR");
    Carregando("CfgBeneficio.");
    // Loads, for the providers and types in the run's scales, the row in force on the initial date
    // plus those starting inside the period. For a period of 1 to 31 May with rows starting in
    // January, on 1 March, 15 May and 1 June, it brings those of 1 March and 15 May, so a change
    // of value within the month is available day by day.
    curCfgBeneficio = pl::ExecutarSQL(
        "SELECT C.CODIGOOUTEMP, C.TIPOBENEFICIO, C.DATAINICIAL, C.DATAFINAL, C.VALOR FROM CFGBENEFICIO C"
        " WHERE EXISTS (SELECT 1 FROM BENEFICIOESCALADET D JOIN CLCBENEFICIO T ON (T.CODIGOESCALABENEFICIO ="
        "  D.CODIGOESCALABENEFICIO) WHERE T.IDCALCULO = " + id + " AND D.CODIGOOUTEMP = C.CODIGOOUTEMP"
        "  AND D.TIPOBENEFICIO = C.TIPOBENEFICIO)"
        "   AND (C.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM CFGBENEFICIO X WHERE X.CODIGOOUTEMP = C.CODIGOOUTEMP"
        "        AND X.TIPOBENEFICIO = C.TIPOBENEFICIO AND X.DATAINICIAL <= :DataInicial)"
        "        OR C.DATAINICIAL BETWEEN :DataInicial AND :DataFinal)"
        " ORDER BY 1, 2, 3, 4, 5",
        FParams);
    curCfgBeneficio->SetIndexFieldNames("CODIGOOUTEMP;TIPOBENEFICIO;DATAINICIAL");
    Carregando("Feriado.");
    FCursores.Carregar("CLCBENEFICIO", FIDCalculo, p.DataInicial, p.DataFinal, FDataInicialFaltas,
                       FDataFinalFaltas, "DIMINUIBENEFICIO", FParams);
    TRegraDiasEscala regra;
    regra.ColunaDiminui = "DIMINUIBENEFICIO";
    // Takes the pointers of FCursores, so those cursors must be loaded before it is built.
    FDias = std::make_unique<TnMoxDiasEscalaVale>(FCursores.Ponteiros(), regra);
    Carregando("BeneficioQtde.");
    // Counts only quantities whose dates lie entirely within the period. It is read before the
    // loop, so it shows what was stored before this run.
    curBeneficioQtde = pl::ExecutarSQL(
        "SELECT Q.CODIGOEMPRESA, Q.CODIGOFUNCCONTR FROM BENEFICIOQTDE Q WHERE " +
            FiltroContratosDaExecucao("CLCBENEFICIO", FIDCalculo, "Q") +
            " AND Q.DATAINICIAL >= :DataInicial AND Q.DATAFINAL <= :DataFinal ORDER BY 1, 2",
        FParams);
    curBeneficioQtde->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
    sqlBeneficioQtdeIns = pl::GerarDBModelClientDataSet("BeneficioQtdeIns");
    sqlBeneficioQtdeDel = pl::GerarDBModelClientDataSet("BeneficioQtdeDel");
    sqlBeneficioQtdeUpd = pl::GerarDBModelClientDataSet("BeneficioQtdeUpd");
    // a day already recorded (a run that keeps the rows) is left as it is
    FDetalhes = std::make_unique<TLoteDetalhe>(
        "BENEFICIOQTDEDET",
        std::vector<TColunaDetalhe>{{"CODIGOEMPRESA", "CodigoEmpresa", "INTEGER"},
         {"CODIGOFUNCCONTR", "CodigoFuncContr", "INTEGER"},
         {"COMPET", "Compet", "DATE"},
         {"CODIGOOUTEMP", "CodigoOutEmp", "INTEGER"},
         {"TIPOBENEFICIO", "TipoBeneficio", "SMALLINT"},
         {"DATABENEFICIO", "DataBeneficio", "DATE"},
         {"QTDEBENEFICIO", "QtdeBeneficio", "NUMERIC(16,2)"},
         {"VALORBENEFICIO", "ValorBeneficio", "NUMERIC(16,2)"}},
        "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, CODIGOOUTEMP, TIPOBENEFICIO, DATABENEFICIO");
    // Removes the day items; CalcularLinhas runs it ahead of the header delete.
    sqlBeneficioQtdeDetDel = pl::GerarDBModelClientDataSet("BeneficioQtdeDetDel");
    Carregando("CfgEmpresaMox.");
    curCfgEmpresaMox = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, UTILBENEFICIO FROM CFGEMPRESAMOX WHERE 1 = 1" +
        pl::FilterInterval("CODIGOEMPRESA", p.Empresas) + " ORDER BY 1");
    // Lets PegarUtilBeneficio find the company's setting with FindKey.
    curCfgEmpresaMox->SetIndexFieldNames("CODIGOEMPRESA");
  }

  // The partial bar of the cursors.
  void Carregando(const char* rotulo) {
    Progresso->SetTextoParcial(std::string("Carregando informação de ") + rotulo);
    Progresso->IncProgressoParcial();
  }

  // Called from a destructor, possibly while another exception is unwinding, where a second one
  // escaping would end the process. Hence noexcept and the catch around the whole body.
  void Finalizar() noexcept {
    try {
      FDiasEscala.clear();
      for (auto* c : {&curFuncionario, &curEscalaBeneficioDet, &curCfgBeneficio, &curBeneficioQtde,
                      &curCfgEmpresaMox})
        pl::DestruirSQL(*c);
      FCursores.Destruir();
      FDias.reset();
      for (auto* s : {&sqlBeneficioQtdeDel, &sqlBeneficioQtdeDetDel, &sqlBeneficioQtdeIns, &sqlBeneficioQtdeUpd})
        s->reset();
      FDetalhes.reset();
      // The work rows go only after the cursors built from them are released.
      LimparTabelaTemCLCBeneficio();
      // A global that is empty or not a number gives company 0 to the screen refreshes.
      const int empresa = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0);
      for (const char* tela :
           {"TnMoxDMBeneficioQtde", "TnMoxDCBeneficioQtde", "TnMoxDMBeneficioQtdeDet", "TnMoxDCBeneficioQtdeDet"})
        pl::AtualizarDM(tela, "", empresa);
      MsgTree(pl::ntMsgConfirmacao, "Concluído");
    } catch (...) {
    }
    // Outside the try, so the bar closes even when a step above throws.
    Progresso.reset();
  }

  // Runs once per company. FNomeEmpresa must already hold the new name, as the message node is
  // titled with it: company 12 appears as 0012 followed by the name.
  void TrocarEmpresa() {
    FEmpresaNo = MsgTree(pl::ntMsgConfirmacao, pl::FormatFloat("0000", FCodigoEmpresa) + " - " + FNomeEmpresa);
    // Recorded before the permission check, so a refused company is not checked again, nor its
    // error repeated, for each of its employees.
    FCodigoEmpresaAnt = FCodigoEmpresa;
    // A refusal holds for one company only; the next one starts clear.
    FErroLimite = false;
    try {
      pl::ControleUsuario()->ValidarAcaoUsuarioMox(FCodigoEmpresa, 1, FParametrizacao.Compet,
                                                   FParametrizacao.Compet);
    } catch (const std::exception& e) {
      // The error hangs below the company's node, and the flag makes CalcularFuncionario skip the
      // employees of that company.
      MsgTree(pl::ntMsgErro, e.what(), FEmpresaNo);
      FErroLimite = true;
    }
  }

  // False: the employee is left out (Processar decides by its headers).
  bool FiltrarBeneficioQtde() {
    curBeneficioQtde->SetRange({FCodigoEmpresa, FCodigoFuncContr}, {FCodigoEmpresa, FCodigoFuncContr});
    // Must be read while the range is on; after CancelRange it would tell about the whole cursor.
    const bool temLinhas = !curBeneficioQtde->IsEmpty();
    curBeneficioQtde->CancelRange();
    // 1 takes everyone, 2 those with stored quantities, 3 those without. Any other value, such as
    // an unfilled choice, takes nobody.
    switch (FParametrizacao.Processar) {
      case 1: return true;
      case 2: return temLinhas;
      case 3: return !temLinhas;
      default: return false;
    }
  }

  void CalcularFuncionario() {
    pl::TnClientDataSet& f = *curFuncionario;
    FCodigoEmpresa = Inteiro(f, "CODIGOEMPRESA");
    FCodigoFuncContr = Inteiro(f, "CODIGOFUNCCONTR");
    FDataAdm = Data(f, "DATAADM");
    const std::int32_t escala = Inteiro(f, "CODIGOESCALABENEFICIO");
    double total = 0;
    FDesconto.Descontados = 0;
    // Loads the name before TrocarEmpresa, which needs it and then updates FCodigoEmpresaAnt; the
    // other way round this test would no longer see the change.
    if (FCodigoEmpresa != FCodigoEmpresaAnt) FNomeEmpresa = NomeEmpresaVale(FCodigoEmpresa);
    Progresso->SetTexto(pl::FormatFloat("0000", FCodigoEmpresa) + "-" + FNomeEmpresa + " / Funcionário: " +
                        pl::FormatFloat("0000", FCodigoFuncContr));
    if (FCodigoEmpresa != FCodigoEmpresaAnt) TrocarEmpresa();
    if (FErroLimite) return;
    pl::TnClientDataSet& det = *curEscalaBeneficioDet;
    // Narrows the shared cursor to this employee's lines, the ones CalcularLinhas walks.
    det.SetRange({FCodigoEmpresa, escala, FCodigoFuncContr}, {FCodigoEmpresa, escala, FCodigoFuncContr});
    // Lifts the range on each return and on exceptions, since the next employee uses the same
    // cursor.
    struct TFimFaixa {
      pl::TnClientDataSet& d;
      ~TFimFaixa() { d.CancelRange(); }
    } fimFaixa{det};
    det.First();
    if (det.Eof()) return;
    // An employee turned down by the filter goes on to the warnings with total 0. One for whom
    // CalcularLinhas returns true ends here without them, and one that was calculated gets them
    // with the sum reached.
    if (FiltrarBeneficioQtde() && CalcularLinhas(det, escala, total)) return;
    AvisarFuncionarioVale(*this, FCodigoEmpresa, FCodigoFuncContr, total, FAvisoDataPrevTermino);
  }

  // The employee's lines in its own transaction; true when the employee is
  // left out without warnings.
  bool CalcularLinhas(pl::TnClientDataSet& det, std::int32_t escala, double& total) {
    TParametrizacao& p = FParametrizacao;
    // The header is written with the provider and type of the employee's first line, so det must
    // already stand on it.
    FCodigoOutEmp = Inteiro(det, "CODIGOOUTEMP");
    FCodigoTipoBeneficio = Inteiro(det, "TIPOBENEFICIO");
    pl::TnClientDataSet& cfg = *curCfgBeneficio;
    // No configuration for the first line means nothing to calculate: the employee is left out
    // before a transaction is opened.
    if (!cfg.FindKey({FCodigoOutEmp, FCodigoTipoBeneficio})) return true;
    // the window of the benefit configuration, over all its rows
    cfg.First();
    pl::TDateTime inicioCfg = Data(cfg, "DATAINICIAL"), fimCfg = Data(cfg, "DATAFINAL");
    for (; !cfg.Eof(); cfg.Next()) {
      inicioCfg = std::min(inicioCfg, Data(cfg, "DATAINICIAL"));
      fimCfg = std::max(fimCfg, Data(cfg, "DATAFINAL"));
    }
    cfg.Last();
    if (p.DataInicial < inicioCfg) return true;
    if (Data(cfg, "DATAFINAL") > 0 && p.DataFinal > fimCfg) p.DataFinal = fimCfg;
    if (p.DataInicial > p.DataFinal) return true;

    // The deletes, the header insert or update and the day items take their values from here, so
    // the set must be complete before the first statement runs.
    FParams.ParamByName("CodigoEmpresa").SetAsInteger(FCodigoEmpresa);
    FParams.ParamByName("CodigoFuncContr").SetAsInteger(FCodigoFuncContr);
    FParams.ParamByName("Compet").SetAsDate(p.Compet);
    FParams.ParamByName("DataInicial").SetAsDate(p.DataInicial);
    FParams.ParamByName("DataFinal").SetAsDate(p.DataFinal);
    FParams.ParamByName("CodigoOutEmp").SetAsInteger(FCodigoOutEmp);
    FParams.ParamByName("OrigemDado").SetAsInteger(1);
    FParams.ParamByName("CodigoEscalaBeneficio").SetAsInteger(escala);
    FParams.ParamByName("TipoBeneficio").SetAsInteger(FCodigoTipoBeneficio);
    // An empty or non-numeric balance counts as 0.
    FParams.ParamByName("SALDOCARTAO").SetAsFloat(pl::StrToFloatDef(pl::Trim(Param("pSaldoCartao")), 0));
    FParams.ParamByName("DIASFALTA").SetAsInteger(FDiasADescontar);

    pl::TTransacao t;
    // Recalculation starts by removing what was stored, items first and then the header they
    // belong to. With 3 the filter has let through only employees without stored quantities in the
    // period, so the deletes are skipped.
    if (p.Processar != 3) {
      sqlBeneficioQtdeDetDel->Execute(FParams);
      sqlBeneficioQtdeDel->Execute(FParams);
    }
    // a header already stored is updated
    bool inserido = false;
    {
      // Confines the insert attempt, so that its failure can be followed by the update inside the
      // same transaction. It is released only when the insert went through.
      pl::TSavePoint sp;
      try {
        sqlBeneficioQtdeIns->Execute(FParams);
        inserido = true;
      } catch (const std::exception&) {
      }
      if (inserido) sp.Liberar();
    }
    if (!inserido) sqlBeneficioQtdeUpd->Execute(FParams);
    {
      // the days go to the database together, before the commit
      pl::TAdiamentoGravacao adiamento;
      // CalcularLinha only gathers the items; they are written by the single Gravar after the last
      // line.
      for (; !det.Eof(); det.Next()) CalcularLinha(det, escala, total);
      FDetalhes->Gravar();
      adiamento.Concluir();
    }
    t.Commit();
    return false;
  }

  void CalcularLinha(pl::TnClientDataSet& det, std::int32_t escala, double& total) {
    const TParametrizacao& p = FParametrizacao;
    FCodigoOutEmp = Inteiro(det, "CODIGOOUTEMP");
    FCodigoTipoBeneficio = Inteiro(det, "TIPOBENEFICIO");
    FParams.ParamByName("CodigoOutEmp").SetAsInteger(FCodigoOutEmp);
    FParams.ParamByName("CodigoEscalaBeneficio").SetAsInteger(escala);
    FParams.ParamByName("TipoBeneficio").SetAsInteger(FCodigoTipoBeneficio);
    FParams.ParamByName("DataBeneficio").SetAsDate(p.Compet);
    PegarUtilBeneficio();
    // Comes after PegarUtilBeneficio, which configures FDias, and before DIASFALTA is set, because
    // in mode 0 it changes the number of days.
    CalcularDiasADescontar();
    FParams.ParamByName("DIASFALTA").SetAsInteger(FDiasADescontar);
    FParams.ParamByName("DataInicial").SetAsDate(p.DataInicial);
    sqlBeneficioQtdeUpd->Execute(FParams);

    const int conforme = Inteiro(det, "CONFORME");
    // CONFORME chooses the form of the line: 1 gives an item per scheduled day, 2 a single item
    // with the quantity in VALOR, 3 a single item of quantity 1. Other values write no item.
    if (conforme == 1) {
      // Days before admission do not count: someone admitted on the 10th, in a period from the 1st
      // to the 31st, gets the 10th to the 31st. Admission after the final date leaves the list
      // empty, and the loop does nothing.
      if (FDiasEscala.empty() && FDataAdm <= p.DataFinal)
        FDiasEscala =
            FDias->GerarDiasEscala(FCodigoEmpresa, FCodigoFuncContr, std::max(FDataAdm, p.DataInicial), p.DataFinal);
      // The discount starts again for each line, so each benefit type loses the absence days
      // separately.
      FDesconto = TDescontoDias{FDiasADescontar, 0};
      for (const TDadosEscala& dia : FDiasEscala) {
        // Days that are neither normal nor holiday are dropped here, before they can use up a day
        // of the discount.
        if (dia.TipoHorario != thNormal && dia.TipoHorario != thFeriado) continue;
        const double qtde =
            FDias->EstaAfastado(FCodigoEmpresa, FCodigoFuncContr, dia.DataEscala) ? 0 : PegarQtdeDia(det, dia);
        FAvisoDataPrevTermino = FDias->AvisoDataPrevTermino;
        // The value is looked up for the day itself, so a change in mid-period applies from its
        // own date on.
        const double valor = ValorEmVigor(*curCfgBeneficio, "CODIGOOUTEMP", FCodigoOutEmp, "TIPOBENEFICIO",
                                          FCodigoTipoBeneficio, dia.DataEscala, "VALOR");
        FParams.ParamByName("QtdeBeneficio").SetAsFloat(qtde);
        FParams.ParamByName("ValorBeneficio").SetAsFloat(valor);
        FParams.ParamByName("DataBeneficio").SetAsDate(dia.DataEscala);
        Progresso->SetTextoParcial("Calculando Benefício  " + pl::DateToStr(dia.DataEscala));
        // The order of the test matters: a day without quantity leaves before Descontar is called
        // and does not consume an absence day.
        if (qtde <= 0 || FDesconto.Descontar()) continue;
        FDetalhes->Adicionar(FParams);
        total += valor;
      }
      FDiasEscala.clear();
    } else if (conforme == 2 || conforme == 3) {
      // A single item for the period takes the value in force on the final date, though it is
      // recorded on the initial one.
      const double valor = ValorEmVigor(*curCfgBeneficio, "CODIGOOUTEMP", FCodigoOutEmp, "TIPOBENEFICIO",
                                        FCodigoTipoBeneficio, p.DataFinal, "VALOR");
      FParams.ParamByName("QtdeBeneficio").SetAsFloat(conforme == 2 ? Real(det, "VALOR") : 1);
      FParams.ParamByName("ValorBeneficio").SetAsFloat(valor);
      FParams.ParamByName("DataBeneficio").SetAsDate(p.DataInicial);
      FDetalhes->Adicionar(FParams);
      total += valor;
    }
  }

  void PegarUtilBeneficio() {
    // A company without a settings row counts as 0, which turns the reduction below off.
    FUtilBeneficio = curCfgEmpresaMox->FindKey({FCodigoEmpresa}) ? Inteiro(*curCfgEmpresaMox, "UTILBENEFICIO") : 0;
    FDias->AfastamentoReduz = FUtilBeneficio == 3 || FUtilBeneficio == 5;
  }

  void CalcularDiasADescontar() {
    // In the other modes the number is already settled for the whole run and must not be
    // overwritten.
    if (PegarDescontarFaltas() != 0) return;
    FDiasADescontar = FDias->ContarDiasAfastado(FCodigoEmpresa, FCodigoFuncContr, FDataInicialFaltas,
                                                FDataFinalFaltas);
    FAvisoDataPrevTermino = FDias->AvisoDataPrevTermino;
  }

  // The quantity of the line for a day (Sunday 1 to Saturday 7).
  static double PegarQtdeDia(pl::TnClientDataSet& det, const TDadosEscala& dia) {
    // The holiday is tested first, so a holiday falling on a Sunday uses QTDEFERIADO and not
    // QTDEDOMINGO.
    if (dia.TipoHorario == thFeriado) return Inteiro(det, "QTDEFERIADO");
    if (dia.TipoHorario != thNormal) return 0;
    switch (pl::DayOfWeek(dia.DataEscala)) {
      case 7: return Inteiro(det, "QTDESABADO");
      case 1: return Inteiro(det, "QTDEDOMINGO");
      // The fraction is cut, not rounded: 2.75 gives 2. With CONFORME 2 the same field is used
      // with its fraction.
      default: return static_cast<int>(Real(det, "VALOR"));
    }
  }

  std::unique_ptr<pl::TnClientDataSet> curBeneficioQtde, curCfgBeneficio, curCfgEmpresaMox, curEscalaBeneficioDet,
      curFuncionario;
  TCursoresDiasVale FCursores;
  // Works on the pointers of FCursores and is declared after it, so it is destroyed first.
  std::unique_ptr<TnMoxDiasEscalaVale> FDias;
  std::int32_t FCodigoEmpresa = 0, FCodigoFuncContr = 0, FCodigoEmpresaAnt = 0;
  std::int32_t FCodigoOutEmp = 0, FCodigoTipoBeneficio = 0;
  // The scheduled days of the line in progress; emptied after each line and again in Finalizar.
  std::vector<TDadosEscala> FDiasEscala;
  pl::TnNoMsg FEmpresaNo = 0;
  std::string FNomeEmpresa;  // of the current company
  bool FErroLimite = false;
  std::int64_t FIDCalculo = 0;
  TParametrizacao FParametrizacao;
  // Shared by all statements of the run; a value stays until the next assignment, also from one
  // employee to the next.
  pl::TParams FParams;
  bool FIntermitente = false;
  int FUtilBeneficio = 0;
  // Typed on the panel in mode 2, counted again per line in mode 0, otherwise 0.
  int FDiasADescontar = 0;
  TDescontoDias FDesconto;
  bool FAvisoDataPrevTermino = false;
  pl::TDateTime FDataAdm = 0, FDataInicialFaltas = 0, FDataFinalFaltas = 0;
  std::unique_ptr<pl::TnDMClientDataSet> sqlBeneficioQtdeDel, sqlBeneficioQtdeDetDel, sqlBeneficioQtdeIns,
      sqlBeneficioQtdeUpd;
  // Collects an employee's items through CalcularLinha and writes them in CalcularLinhas.
  std::unique_ptr<TLoteDetalhe> FDetalhes;
  std::unique_ptr<pl::TnFraProgresso> Progresso;

  // The numbers in the choices of pProcessar are the cases of FiltrarBeneficioQtde, and the
  // aliases are the names CarregarParametrizacao reads, so both sides must change together.
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "Compet",
       .Caption = "Competência",
       .Dicionario = "DICDATAMESANO",
       .Hint = "Mês/Ano de Competência",
       .Requerid = true},
      {.Alias = "PConvocacao",
       .Caption = "Convocação",
       .Dicionario = "CODIGOCONVOCACAO",
       .Hint = "Codigo Convocação",
       .Tipo = pl::TnTipoValor::Inteiro},
      {.Alias = "DataInicial", .Caption = "Data Inicial", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "DataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Requerid = true},
      {.Alias = "pProcessar",
       .Caption = "Processar",
       .CtrlType = pl::ntcComboBox,
       .CtrlNameValues = "Todos=1;Somente Calculados=2;Somente Não Calculados=3",
       .Hint = "Recalcular Benefício"},
      {.Alias = "pCodigoGrupoProc",
       .Caption = "Grupo Processamento",
       .Dicionario = "CODIGOGRUPOPROC",
       .Consult = "nmoxDCGrupoProcessam"},
      {.Alias = "pCodigoEmpresa", .Caption = "Empresas", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true},
      {.Alias = "pCodigoEstab", .Caption = "Filiais", .Dicionario = "CodigoEstab", .ConsultMultSelect = true},
      {.Alias = "Organogramas", .Caption = "Organogramas", .Dicionario = "ClassifOrgan", .ConsultMultSelect = true},
      {.Alias = "pCodigoFuncContr",
       .Caption = "Contrato do Empregado",
       .Dicionario = "CodigoFuncContr",
       .ConsultMultSelect = true},
      {.Alias = "Sindicatos", .Caption = "Sindicatos", .Dicionario = "CodigoSind", .ConsultMultSelect = true},
      {.Alias = "pCodigoEscalaBeneficio", .Dicionario = "CODIGOESCALABENEFICIO", .ConsultMultSelect = true},
  };
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCalculoBeneficio);
