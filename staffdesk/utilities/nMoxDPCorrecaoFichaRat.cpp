// "Correção Ficha Rateada": the apportionment of the chosen periods and
// contracts of the active company (CALCULORATEIO and RESCISAORATEIO) is
// rewritten so that every event goes in full to one cost centre and/or one
// other company; then the taxes of each period are recalculated and the
// other-company histories of each competence rebuilt.
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Enums.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "staffdesk/utilities/nmoxDPCorrecaoFuncOutraEmp.h"

namespace staffdesk {

namespace {

// Replaces the apportionment rows of the chosen periods and contracts with one row per calculated
// event, then has two other screens redo what depends on them. DepoisConfigurar learns from the
// external variables which apportionments are in use, and those two flags decide the items shown,
// the checks made and the columns filled. Executar reads the parameters, loads the events into two
// cursors, and then handles the terminations, the calculation periods and, at the end, the
// histories. The steps share filter texts, cursors, progress bar and notice list through the
// object's fields, so their order in Executar matters.
std::string Data(pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); }

// A screen created by class name for the length of a scope.
class TTelaCriada {
 public:
  // Both names are kept as bare pointers for the destructor, so they must outlive the object; the
  // callers here pass string literals.
  TTelaCriada(const char* classe, const char* nome) : classe_(classe), nome_(nome) {
    tela_ = dynamic_cast<pl::TnDMDovodOroza*>(pl::CriarDM(classe, nullptr, nome));
    // A null from CriarDM and an object of another class both end here, so the operators below can
    // use tela_ without a check.
    if (!tela_) throw pl::Exception(std::string(classe) + ": tela não registrada");
  }
  ~TTelaCriada() { pl::DestruirDM(classe_, nome_); }
  // A copy would make DestruirDM run twice for the same screen.
  TTelaCriada(const TTelaCriada&) = delete;
  TTelaCriada& operator=(const TTelaCriada&) = delete;
  pl::TnDMDovodOroza& operator*() const { return *tela_; }
  pl::TnDMDovodOroza* operator->() const { return tela_; }

 private:
  const char* classe_;
  const char* nome_;
  pl::TnDMDovodOroza* tela_ = nullptr;
};

}  // namespace

class TnMoxDPCorrecaoFichaRat : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // The steps below open and commit their own TTransacao, one for each delete, read or inserted
    // event.
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    // A missing or non-numeric company code becomes 0; the two flags are true only for the exact
    // text "1".
    FCodigoEmpresaAtiva = pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0);
    FUtilizaRateio = pl::Trim(pl::PegarValorExternalVar("gUtilRateio")) == "1";
    FRateioGerencial = pl::Trim(pl::PegarValorExternalVar("gRateioGerencial")) == "1";
    Item("CodigoEmpresa").SetValue(std::to_string(FCodigoEmpresaAtiva));
    // An apportionment not in use has no item on the panel.
    for (auto [alias, ativo] : {std::pair{"CodigoOutEmpEmp", FUtilizaRateio}, std::pair{"CodigoCentroCusto", FRateioGerencial}}) {
      EdEnabledField(alias, ativo);
      EdVisibleField(alias, ativo);
      // Form declares both items as required, so the requirement has to be lifted along with the
      // visibility, or a hidden empty item would still be demanded.
      EdRequiredField(alias, ativo);
    }
    TnDMDovodOroza::DepoisConfigurar(form);
    EdVisibleField("CodigoEmpresa", false);
    form.CriarLabel("lblAtencao",
                    "ATENÇÃO! \nAtenção! Quando for necessário fazer Correção de Ficha Rateada em mais de um período "
                    "de cálculo da mesma competência,\naconselha-se fazer em primeiro lugar o ajuste no período de "
                    "cálculo MENSAL e posteriormente os demais Tipos de Cálculo.",
                    "clRed");
  }
  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    // With both flags off, the two SQL helpers would yield "null" twice and each event would be
    // written to neither a cost centre nor another company.
    if (!FUtilizaRateio && !FRateioGerencial)
      throw pl::EnParam(Item("CodigoPerCalculo"),
                        "Nenhum rateio em uso: ative o rateio gerencial ou o rateio por outras empresas.");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    // Runs before the notice list and the progress bar exist, so a code rejected here leaves as a
    // plain exception, before any row has been deleted.
    LerParametros();
    FGerenteAviso = std::make_unique<pl::TnAviso>();
    FGerenteAviso->AddTituloMensagem("Correção Ficha Rateada", pl::ntMsgConfirmacao);
    FProgresso = pl::CriarProgresso();
    // Cleans up on the normal way out and when a step throws, so the notices gathered up to an
    // error are still listed. It is declared after FGerenteAviso is filled because its destructor
    // uses that pointer unchecked.
    struct TFinal {
      TnMoxDPCorrecaoFichaRat* t;
      ~TFinal() {
        t->curCalculoEvento.reset();
        t->curRescisaoEvento.reset();
        t->curPeriodoCalcCompl.reset();
        t->FProgresso.reset();
        // The list has to be shown before it is freed, and the screens that borrowed it are
        // already gone by then, since they are locals of the steps.
        t->FGerenteAviso->Listar(t->GetMsgTreeLista());
        t->FGerenteAviso.reset();
      }
    } final{this};
    CarregarEventos();
    // The total is the sum of both cursors because each loop advances it once per event row,
    // whether the insert worked or not. With 40 calculation events and 10 termination events it is
    // 50.
    FProgresso->ConfigurarProgressoTotal(curCalculoEvento->RecordCount() + curRescisaoEvento->RecordCount(),
                                         "Correção Ficha Rateada");
    FProgresso->MostrarMultiplo();
    RateioRescisao();
    RateioCalculo();
    // Comes last, when both apportionment tables have been rewritten and the periods recalculated.
    HistoricosOutrasEmpresas();
    FGerenteAviso->AddConfirmacao("Processo Concluído.");
  }

 private:
  void LerParametros() {
    FCodigoPerCalculo = pl::Trim(Param("CodigoPerCalculo"));
    FCodigoFuncContr = pl::Trim(Param("CodigoFuncContr"));
    FCodigoMotivo = pl::StrToIntDef(pl::Trim(Param("pCodigoMotivo")), 0);
    pl::TnDMSQLDataSet sql;
    if (FUtilizaRateio) {
      // Text that is not a number becomes 0 and then has to pass the same look-ups as a typed
      // code.
      FCodigoOutEmp = pl::StrToIntDef(pl::Trim(Param("CodigoOutEmpEmp")), 0);
      if (sql.PegarValorCampo("OUTRAEMPRESA", "CODIGOOUTEMP", "CODIGOOUTEMP = " + pl::InteiroParaSQL(FCodigoOutEmp))
              .IsNull())
        throw pl::Exception("Código não existe no cadastro de Outras Empresas.");
      // Existing in OUTRAEMPRESA is not enough: the other company must also be linked to the
      // active one in OUTRAEMPEMP.
      if (sql.PegarValorCampo("OUTRAEMPEMP", "CODIGOOUTEMP",
                              "CODIGOEMPRESA = " + pl::InteiroParaSQL(FCodigoEmpresaAtiva) +
                                  " AND CODIGOOUTEMP = " + pl::InteiroParaSQL(FCodigoOutEmp))
              .IsNull())
        throw pl::Exception("Empresa não configurada em Outras Empresas");
    }
    if (FRateioGerencial) {
      FCentroCusto = pl::Trim(Param("CodigoCentroCusto"));
      // The centre is held as text and turned into an integer literal, here for the look-up and
      // again in CentroCustoSQL for the inserts.
      const std::string literal = pl::ValorParaSQL(pl::Variant(FCentroCusto), pl::kTipoCampoInteiro);
      if (sql.PegarValorCampo("CENTROCUSTO", "CODIGOCENTROCUSTO", "CODIGOCENTROCUSTO = " + literal).IsNull())
        throw pl::Exception("Centro de Custo não existe.");
    }
    // Names the column without an alias, so it fits only queries where CODIGOPERCALCULO is
    // unambiguous; PeriodoDaRescisao builds its own with the prefix P. The text is appended
    // straight after a condition, so it brings its own AND.
    FFiltroPerCalculo = pl::FilterInterval("CODIGOPERCALCULO", FCodigoPerCalculo);
  }

  // The result is spliced into the VALUES list of both inserts instead of being bound. With centre
  // 15 and no other company in use, the two columns receive 15 and null.
  std::string CentroCustoSQL() const {
    return FRateioGerencial ? pl::ValorParaSQL(pl::Variant(FCentroCusto), pl::kTipoCampoInteiro) : "null";
  }
  std::string OutraEmpresaSQL() const {
    return FUtilizaRateio ? pl::ValorParaSQL(pl::Variant(FCodigoOutEmp), pl::kTipoCampoInteiro) : "null";
  }

  // Reads all events before anything is deleted or recalculated. Both loops address the columns by
  // position, so a change in either SELECT list must be carried over to the Fields(n) calls that
  // feed the inserts.
  void CarregarEventos() {
    pl::TTransacao t;
    curCalculoEvento = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, "
        "CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :PCODIGOEMPRESA" +
            pl::FilterInterval("CODIGOFUNCCONTR", FCodigoFuncContr) + FFiltroPerCalculo + " ORDER BY 1, 2, 3, 4",
        pl::Variant(FCodigoEmpresaAtiva));
    // SetRange in RateioCalculo works on the leading fields of this index, so company and period
    // must stay first and in this order.
    curCalculoEvento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR;CODIGOEVENTO");
    // A termination reached through two chosen periods is taken once.
    curRescisaoEvento = pl::ExecutarSQL(
        "SELECT RE.CODIGOEMPRESA, RE.CODIGOFUNCCONTR, RE.COMPLEMENTAR, RE.CODIGOEVENTO, RE.BASEEVENTO, RE.REFEREVENTO, "
        "RE.VALOREVENTO, RE.ORIGEMDADO FROM RESCISAOEVENTO RE JOIN RESCISAO R ON R.CODIGOEMPRESA = RE.CODIGOEMPRESA "
        "AND R.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR AND R.COMPLEMENTAR = RE.COMPLEMENTAR WHERE R.CODIGOEMPRESA = "
        ":PCODIGOEMPRESA" +
            pl::FilterInterval("R.CODIGOFUNCCONTR", FCodigoFuncContr) + " AND " + PeriodoDaRescisao() +
            " ORDER BY 1, 2, 3, 4",
        pl::Variant(FCodigoEmpresaAtiva));
    t.Commit();
  }
  // The termination's date (type 1) or its payment date within a chosen period.
  std::string PeriodoDaRescisao() const {
    return "EXISTS (SELECT 1 FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = R.CODIGOEMPRESA AND P.CODIGOTIPOCALC <> 8 "
           "AND ((R.DATARESC BETWEEN P.DATAINICIALFOLHA AND P.DATAFINALFOLHA AND R.TIPORESCISAO = 1) OR "
           "(R.DATAPGTORESC BETWEEN P.DATAINICIALFOLHA AND P.DATAFINALFOLHA AND R.TIPORESCISAO <> 1))" +
           pl::FilterInterval("P.CODIGOPERCALCULO", FCodigoPerCalculo) + ")";
  }

  // Clears the old rows in one transaction, then inserts each event in a transaction of its own,
  // so an event that fails is listed as an error and the others still go in.
  void RateioRescisao() {
    FGerenteAviso->AddTituloMensagem("Rescisão Rateio", pl::ntMsgConfirmacao);
    try {
      pl::TTransacao t;
      const auto n = pl::ExecutarSQLDireto(
          "DELETE FROM RESCISAORATEIO RT WHERE RT.CODIGOEMPRESA = :PCODIGOEMPRESA AND EXISTS (SELECT 1 FROM RESCISAO "
          "R WHERE R.CODIGOEMPRESA = RT.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = RT.CODIGOFUNCCONTR AND R.COMPLEMENTAR = "
          "RT.COMPLEMENTAR" +
              pl::FilterInterval("R.CODIGOFUNCCONTR", FCodigoFuncContr) + " AND " + PeriodoDaRescisao() + ")",
          pl::Variant(FCodigoEmpresaAtiva));
      // Nothing needs committing, or reporting, when no row matched.
      if (n > 0) {
        t.Commit();
        FGerenteAviso->AddConfirmacao("Excluído Rescisão Rateio", FCodigoEmpresaAtiva);
      }
    } catch (const std::exception&) {
      FGerenteAviso->AddErro("Erro excluir dados da tabela RescisaoRateio.", FCodigoEmpresaAtiva);
      // Going on after a failed delete would put the new rows beside the old ones, and the events
      // would be apportioned twice.
      throw;
    }
    pl::TnClientDataSet& re = *curRescisaoEvento;
    FProgresso->ConfigurarProgressoParcial(re.RecordCount(), "Processando Rescisão Rateio");
    // The text is built once for all events, since the cost centre and the other company are the
    // same throughout the run; only the event's own values are bound.
    const std::string sql =
        "INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
        "CODIGOCENTROCUSTO, CODIGOOUTEMP, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (:PCODIGOEMPRESA, "
        ":PCODIGOFUNCCONTR, :PCOMPLEMENTAR, :PCODIGOEVENTO, :PSEQ, " +
        CentroCustoSQL() + ", " + OutraEmpresaSQL() + ", :PBASEEVENTO, :PREFEREVENTO, :PVALOREVENTO, :PORIGEMDADO)";
    for (re.First(); !re.Eof(); re.Next()) {
      const int empresa = re.Fields(0)->AsInteger(), contrato = re.Fields(1)->AsInteger();
      const int complementar = re.Fields(2)->AsInteger(), evento = re.Fields(3)->AsInteger();
      try {
        pl::TTransacao t;
        // SEQ is numbered within company, contract, complement and event. It is read inside the
        // transaction that inserts the row.
        const auto seq = pl::TnDMSQLDataSet().PegarProximoCodigoSomente(
            "RESCISAORATEIO", "SEQ",
            "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa) + " and CODIGOFUNCCONTR = " +
                pl::InteiroParaSQL(contrato) + " and COMPLEMENTAR = " + pl::InteiroParaSQL(complementar) +
                " and CODIGOEVENTO = " + pl::InteiroParaSQL(evento));
        // The values follow the order of the placeholders in the text; fields 4 to 7 are base,
        // reference, value and origin, copied in full from the event.
        pl::ExecutarSQLDireto(sql, pl::VarArrayOf({empresa, contrato, complementar, evento, seq, re.Fields(4)->AsVariant(),
                                                   re.Fields(5)->AsVariant(), re.Fields(6)->AsVariant(),
                                                   re.Fields(7)->AsVariant()}));
        t.Commit();
        FGerenteAviso->AddInformacao("Incluídos com sucesso, Complementar: " + std::to_string(complementar) +
                                         ", Evento: " + std::to_string(evento),
                                     FCodigoEmpresaAtiva, contrato);
      } catch (const std::exception&) {
        FGerenteAviso->AddErro("Erro ao incluir, Complementar: " + std::to_string(complementar) +
                                   ", Evento: " + std::to_string(evento),
                               empresa, contrato);
      }
      FProgresso->IncProgressoTotal(0);
      FProgresso->IncProgressoParcial(0);
    }
  }

  // Works period by period: the rows of a period are inserted first, and only then are its taxes
  // recalculated. As with the terminations, the old rows go in one delete and each event has its
  // own transaction.
  void RateioCalculo() {
    FGerenteAviso->AddTituloMensagem("Cálculo Rateio", pl::ntMsgConfirmacao);
    try {
      pl::TTransacao t;
      const auto n = pl::ExecutarSQLDireto("DELETE FROM CALCULORATEIO WHERE CODIGOEMPRESA = " +
                                           pl::InteiroParaSQL(FCodigoEmpresaAtiva) + FFiltroPerCalculo +
                                           pl::FilterInterval("CODIGOFUNCCONTR", FCodigoFuncContr));
      if (n > 0) {
        t.Commit();
        FGerenteAviso->AddInformacao("Excluído Cálculo Rateio", FCodigoEmpresaAtiva);
      }
    } catch (const std::exception&) {
      FGerenteAviso->AddErro("Erro ao excluir dados da tabela CalculoRateio.", FCodigoEmpresaAtiva);
      // Stops the run before the first insert, so no new row is added beside old ones.
      throw;
    }
    std::unique_ptr<pl::TnClientDataSet> curPerCalc;
    {
      pl::TTransacao t;
      curPerCalc = pl::ExecutarSQL(
          "SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, "
          "DATAPGTO, DATAPGTODIRET, CODIGOEMPRESACOMPL, CODIGOPERCALCCOMPL, TIPODCTOCOMPL FROM PERIODOCALCULO WHERE "
          "CODIGOEMPRESA = :PCODIGOEMPRESA" +
              FFiltroPerCalculo + " ORDER BY 1, 2",
          pl::Variant(FCodigoEmpresaAtiva));
      t.Commit();
    }
    pl::TnClientDataSet& ce = *curCalculoEvento;
    FProgresso->ConfigurarProgressoParcial(ce.RecordCount(), "Processando Cálculo Evento");
    // One recalculation screen serves all periods; Recalcular fills its items anew before each
    // run, and it is destroyed when this method ends.
    TTelaCriada recalculo("TnmoxDPRecalculoImp", "CorrecaoFichaRatImp");
    const std::string sql =
        "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, "
        "CODIGOCENTROCUSTO, CODIGOOUTEMP, BASEEVENTO, REFEREVENTO, VALOREVENTO, CODIGOUSUARIO, DATAHORALCTO, "
        "ORIGEMDADO) VALUES (:PCODIGOEMPRESA, :PCODIGOPERCALCULO, :PCODIGOFUNCCONTR, :PCODIGOEVENTO, :PSEQ, " +
        CentroCustoSQL() + ", " + OutraEmpresaSQL() +
        ", :PBASEEVENTO, :PREFEREVENTO, :PVALOREVENTO, :PCODIGOUSUARIO, :PDATAHORALCTO, :PORIGEMDADO)";
    for (curPerCalc->First(); !curPerCalc->Eof(); curPerCalc->Next()) {
      const int periodo = curPerCalc->Fields(1)->AsInteger();
      // Narrows the cursor to one period by giving only the first two of the four index fields.
      // For company 1 and period 202 it shows the rows (1, 202, any contract, any event).
      ce.SetRange({FCodigoEmpresaAtiva, periodo}, {FCodigoEmpresaAtiva, periodo});
      // A period without events for the chosen contracts is passed over, with neither a
      // recalculation nor a notice.
      if (ce.IsEmpty()) {
        ce.CancelRange();
        continue;
      }
      for (ce.First(); !ce.Eof(); ce.Next()) {
        const int empresa = ce.Fields(0)->AsInteger(), contrato = ce.Fields(2)->AsInteger();
        const int evento = ce.Fields(3)->AsInteger();
        try {
          pl::TTransacao t;
          const auto seq = pl::TnDMSQLDataSet().PegarProximoCodigoSomente(
              "CALCULORATEIO", "SEQ",
              "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa) + " and CODIGOPERCALCULO = " +
                  pl::InteiroParaSQL(periodo) + " and CODIGOFUNCCONTR = " + pl::InteiroParaSQL(contrato) +
                  " and CODIGOEVENTO = " + pl::InteiroParaSQL(evento));
          // Fields 4 to 9 are base, reference, value, user, entry time and origin, so the user and
          // time of the event are carried over and not replaced by those of this run.
          pl::ExecutarSQLDireto(sql, pl::VarArrayOf({empresa, periodo, contrato, evento, seq, ce.Fields(4)->AsVariant(),
                                                     ce.Fields(5)->AsVariant(), ce.Fields(6)->AsVariant(),
                                                     ce.Fields(7)->AsVariant(), ce.Fields(8)->AsVariant(),
                                                     ce.Fields(9)->AsVariant()}));
          t.Commit();
          FGerenteAviso->AddInformacao("Incluídos com sucesso. Per. Calc. : " + std::to_string(periodo) +
                                           ", Evento: " + std::to_string(evento),
                                       empresa, contrato);
        } catch (const std::exception&) {
          FGerenteAviso->AddErro("Erro ao incluir. Per. Calc. : " + std::to_string(periodo) +
                                     ", Evento: " + std::to_string(evento),
                                 empresa, contrato);
        }
        FProgresso->IncProgressoTotal(0);
        FProgresso->IncProgressoParcial(0);
      }
      ce.CancelRange();
      // Reached even if some events failed to insert. An exception from the recalculation is not
      // caught here: it ends the loop, and the remaining periods are not processed.
      Recalcular(*recalculo, *curPerCalc);
      FGerenteAviso->AddInformacao("Recalculado impostos - Per. Cálculo : " + std::to_string(periodo),
                                   FCodigoEmpresaAtiva);
    }
  }

  // Hands the current record of p to the screen as item texts and runs it. The columns are read by
  // position from the PERIODOCALCULO query in RateioCalculo, so both have to change together.
  void Recalcular(pl::TnDMDovodOroza& tela, pl::TnClientDataSet& p) {
    const std::string empresa = std::to_string(FCodigoEmpresaAtiva);
    tela.Item("CodigoEmpresa").SetValue(empresa);
    tela.Item("Empresas").SetValue(empresa);
    tela.Item("CodigoPerCalculo").SetValue(p.Fields(1)->AsString());
    tela.Item("CodigoTipoCalc").SetValue(p.Fields(2)->AsString());
    tela.Item("OpcoesFiltro").SetValue("1;2;4;8");
    tela.Item("Funcs").SetValue(FCodigoFuncContr);
    // Dates travel as dd/mm/yyyy text; 1 March 2024 becomes "01/03/2024".
    tela.Item("PeriodoInicial").SetValue(Data(p.Fields(4)->AsDateTime()));
    tela.Item("PeriodoFinal").SetValue(Data(p.Fields(5)->AsDateTime()));
    tela.Item("Compete").SetValue(Data(p.Fields(3)->AsDateTime()));
    if (!p.Fields(6)->IsNull()) tela.Item("DataPgto").SetValue(Data(p.Fields(6)->AsDateTime()));
    tela.Item("MultiCalculo").SetValue("1");
    // Only calculation type 7 refers to a complemented period, whose document type, code and
    // calculation type are passed on as well.
    if (p.Fields(2)->AsInteger() == 7) {
      tela.Item("TipoDctoCompl").SetValue(p.Fields(10)->AsString());
      tela.Item("CodigoPerCalcCompl").SetValue(p.Fields(9)->AsString());
      pl::TTransacao t;
      const pl::Variant valores = pl::VarArrayOf({FCodigoEmpresaAtiva, p.Fields(9)->AsInteger()});
      // The first type 7 period opens the cursor and later ones refresh it with their own values.
      // Executar drops it at the end, so another run opens it again.
      if (!curPeriodoCalcCompl) curPeriodoCalcCompl = pl::ExecutarSQL("PeriodoCalculo01", valores);
      else pl::RefreshSQL(*curPeriodoCalcCompl, valores);
      if (!curPeriodoCalcCompl->Eof())
        tela.Item("CodigoTpCalcCompl").SetValue(curPeriodoCalcCompl->Fields(0)->AsString());
      // Closed before the screen runs, so no transaction of this method is open during the
      // recalculation.
      t.Commit();
    }
    tela.Executar();
  }

  // Runs the other-company correction for the month of each selected period, in order of
  // competence; periods of types 8, 20 and 21 do not take part.
  void HistoricosOutrasEmpresas() {
    std::unique_ptr<pl::TnClientDataSet> compets;
    {
      pl::TTransacao t;
      compets = pl::ExecutarSQL("SELECT COMPET FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :PCODIGOEMPRESA AND (NOT "
                                "CODIGOTIPOCALC IN (8, 20, 21))" +
                                    FFiltroPerCalculo + " ORDER BY COMPET",
                                pl::Variant(FCodigoEmpresaAtiva));
      t.Commit();
    }
    TTelaCriada correcao("TnmoxDPCorrecaoFuncOutraEmp", "CorrecaoFichaRat");
    // Null when the screen is of another class; it then still runs with the items below, but
    // without the shared notice list.
    auto* tela = dynamic_cast<TnmoxDPCorrecaoFuncOutraEmp*>(&*correcao);
    for (compets->First(); !compets->Eof(); compets->Next()) {
      const pl::TDateTime compet = pl::DateOf(compets->Fields(0)->AsDateTime());
      correcao->Item("pDataInicial").SetValue(Data(compet));
      // The interval goes from the competence date to the end of its month: 01/03/2024 gives
      // 31/03/2024.
      correcao->Item("pDataFinal").SetValue(Data(pl::EndOfTheMonth(compet)));
      correcao->Item("pCodigoEmpresa").SetValue(std::to_string(FCodigoEmpresaAtiva));
      correcao->Item("pCodigoFunc").SetValue(FCodigoFuncContr);
      // A motive of 0 means none and is passed as empty text.
      correcao->Item("pCodigoMotivo").SetValue(FCodigoMotivo ? std::to_string(FCodigoMotivo) : std::string());
      if (tela) {
        tela->LimparAvisos = false;
        tela->GerarDataFinalNaMesmaCompet = true;
        // Only lent: the list stays owned by FGerenteAviso and is taken back after each run. If
        // the run throws, the screen is destroyed during unwinding, before Executar frees the
        // list.
        tela->SetGerenteAviso(FGerenteAviso.get());
      }
      correcao->Executar();
      if (tela) tela->SetGerenteAviso(nullptr);
    }
  }

  static const pl::ParamItemDef Form[];
  bool FRateioGerencial = false, FUtilizaRateio = false;
  int FCodigoOutEmp = 0, FCodigoEmpresaAtiva = 0, FCodigoMotivo = 0;
  // The selections stay as text because they may hold several codes, which FilterInterval turns
  // into conditions.
  std::string FFiltroPerCalculo, FCodigoPerCalculo, FCentroCusto, FCodigoFuncContr;
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  std::unique_ptr<pl::TnAviso> FGerenteAviso;
  // Filled and released within one Executar; the first two are loaded by CarregarEventos, the
  // third on demand by Recalcular.
  std::unique_ptr<pl::TnClientDataSet> curCalculoEvento, curRescisaoEvento, curPeriodoCalcCompl;
};

// The aliases are the keys used by Item, Param and the Ed... calls above, so renaming one means
// changing both places.
const pl::ParamItemDef TnMoxDPCorrecaoFichaRat::Form[] = {
    {.Alias = "CodigoEmpresa", .Dicionario = "codigoempresa"},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Dicionario = "CodigoPerCalculo2",
     .ConsultMultSelect = true, .Requerid = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CodigoFuncContr", .ConsultFields = "CodigoFuncContr", .ConsultMultSelect = true, .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "CodigoOutEmpEmp", .Dicionario = "CodigoOutEmpEmp", .Requerid = true},
    {.Alias = "CodigoCentroCusto", .Dicionario = "CODIGOCENTROCUSTO", .Requerid = true},
    {.Alias = "pCodigoMotivo", .Dicionario = "CODIGOMOTIVO", .ConsultMultSelect = true, .Requerid = true,
     .Tipo = pl::TnTipoValor::Texto},
};
std::span<const pl::ParamItemDef> TnMoxDPCorrecaoFichaRat::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPCorrecaoFichaRat);
