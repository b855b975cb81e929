/*
 * Loads what the hours consultation of one contract needs into a calculation container and runs
 * the precalculation on it. Executar clears the container, PreparaCalculo settles dates and
 * calculation type from the chosen period, CriarCursores opens the cursors inside one read-only
 * transaction, and the container's FPreCalculo computes at the end. The queries share one
 * parameter list, FParams, whose values change between steps, so the place of a load decides which
 * dates it sees. Process-wide row maps point into this object's cursors and are cleared in the
 * destructor.
 */
#include "wagecore/services/consultation/CalculoConsulta.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "wagebase/event-cache/EventoCache.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"

namespace {

using Cursor = std::unique_ptr<pl::TnClientDataSet>;

// Opens the query into the cursor, or runs it again with new values when
// the cursor already exists.
void Refresh(Cursor& cursor, std::string_view texto, const pl::TParams& params) {
  // The text counts only on the first call. A cursor that already exists reruns the query it was
  // opened with, so a query whose text varies between runs must go through Rebuild.
  if (cursor)
    pl::RefreshSQL(*cursor, params);
  else
    cursor = pl::ExecutarSQL(texto, params);
}
// Same rule, with the values given by position: they must follow the order of the parameters in
// the query.
void Refresh(Cursor& cursor, std::string_view texto, const pl::Variant& valores) {
  if (cursor)
    pl::RefreshSQL(*cursor, valores);
  else
    cursor = pl::ExecutarSQL(texto, valores);
}
// Releases the cursor and opens the query anew.
void Rebuild(Cursor& cursor, const std::string& texto, const pl::TParams& params) {
  // Needed where the text itself carries values, such as the class type filter or date literals,
  // which a rerun would keep from the earlier call.
  pl::DestruirSQL(cursor);
  cursor = pl::ExecutarSQL(texto, params);
}
// Leaves the cursor on its last row, the one a following FieldByName reads; a null or empty cursor
// is left as it is.
void Ultimo(Cursor& cursor) {
  if (cursor && !cursor->IsEmpty()) cursor->Last();
}

// Q5: the days of the schedules of the contract in force in the weeks.
constexpr const char* kEscalas =
    "SELECT DISTINCT ES.CODIGOESCALA, DS.DATA, ES.CARGAHORMENSAL, ES.CARGAHORSEMANAL, ES.CARGAHORDIARIA, "
    "ES.TABELAFERIADO, ES.CODIGOTABFERIADO, DS.CODIGOHORARIO, DS.TURNO, ES.CODIGOSELECAO "
    "FROM ESCALA ES JOIN ESCALADETALHE DS ON DS.CODIGOESCALA = ES.CODIGOESCALA "
    "JOIN FUNCESCALA FS ON FS.CODIGOESCALA = ES.CODIGOESCALA "
    "WHERE FS.CODIGOEMPRESA = :CodigoEmpresa AND FS.CODIGOFUNCCONTR = :CodigoFuncContr "
    "AND (FS.DATAINICIAL BETWEEN :DataInicial AND :DataFinal OR FS.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) "
    "FROM FUNCESCALA B WHERE B.CODIGOEMPRESA = FS.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR "
    "AND B.DATAINICIAL <= :DataInicial)) "
    "ORDER BY 1, 2";

// Q6: the working times of those schedules.
constexpr const char* kHorarios =
    "SELECT DISTINCT HO.CODIGOHORARIO, DH.SEQ, HO.TIPOHORARIO, DH.HORAENTRADA, DH.HORASAIDA, "
    "HO.INTRAJORNADA, "
    "HO.HORASINTRAJORDIURNA, HO.HORASINTRAJORNOTURNA "
    "FROM FUNCESCALA A JOIN ESCALADETALHE DS ON DS.CODIGOESCALA = A.CODIGOESCALA "
    "JOIN HORARIO HO ON HO.CODIGOHORARIO = DS.CODIGOHORARIO "
    "LEFT JOIN HORARIODETALHE DH ON DH.CODIGOHORARIO = HO.CODIGOHORARIO "
    "WHERE A.CODIGOEMPRESA = :CodigoEmpresa AND A.CODIGOFUNCCONTR = :CodigoFuncContr "
    "AND (A.DATAINICIAL BETWEEN :DataInicial AND :DataFinal OR A.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) "
    "FROM FUNCESCALA B WHERE B.CODIGOEMPRESA = A.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR "
    "AND B.DATAINICIAL <= :DataInicial)) "
    "ORDER BY 1, 2";

// The row of a dated history of the contract in force at :DataFinal.
std::string UltimoAte(const char* tabela, const char* alias) {
  // With rows starting on the 1st and the 15th and :DataFinal on the 14th, the row of the 1st is
  // joined. The left join keeps the employee when no row has started yet, with null columns. Two
  // rows with the same start would both match and repeat the employee.
  const std::string a = alias;
  return std::string(" LEFT JOIN ") + tabela + " " + a + " ON " + a +
         ".CODIGOEMPRESA = F.CODIGOEMPRESA AND " + a + ".CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND " + a +
         ".DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM " + tabela +
         " X WHERE X.CODIGOEMPRESA = F.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR " +
         "AND X.DATAINICIAL <= :DataFinal)";
}

// Q7: the employee, in the columns of the calculation's employee cursor.
std::string SQLFuncionario() {
  // The five histories are left joined, so the employee comes even without a union or an
  // insurance. Person and contract type are inner joins: a contract lacking either gives no row.
  // The two dates cast from null only fill their columns.
  return "SELECT COALESCE(F.ORDEMCALCULO, 0) AS ORDEMCALCULO, F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, "
         "FS.CODIGOSIND, "
         "F.DATAADM, F.DATADEM, F.CODIGOTIPOCONTR, FP.DATANASC, F.CATEGORIA, F.DIACONTREXP, "
         "F.DIAPRORROGCONTREXP, "
         "F.FORMACALCULO, F.DATAOPCAOFGTS, FS.DESCMENSSIND, FS.MESCONTRIBSIND, F.RECEBE13SAL, F.PERCADTO, "
         "F.SIGLAESTADOMINREG, F.CODIGOCATEG, F.OPTANTEFGTS, FUS.CODIGOSEGURO, FEVT.CODIGOESCVT, "
         "F.RECEBEADTO, "
         "F.PERPGTO, F.DATAPGTORESCCOMPL, FP.GRAUINSTR, CAST(NULL AS DATE) AS DATAFNPERAQUIS, "
         "CAST(NULL AS DATE) AS DATALIMPGTO, FS.DESCCUSTCONFED, FS.DESCTAXAASSIST, FP.SEXO, TC.TIPOCONTR, "
         "FUSP.CODIGOSEGURO AS CODIGOSEGUROPROP, FP.NOMEFUNC, FP.VALIDCNH, FP.CNHFUNC, FP.CATEGCNH, "
         "FS.DESCONTAREVSAL, TC.CALCULAPIS, FS.DESCCONTRIBSIND, FS.DATAINICIAL AS DATAFUNCSINDICATO, "
         "FB.CODIGOESCALABENEFICIO, FS.MESTAXAASSISTENCIAL, FUS.NUMEROAPOLICE, FUS.DATAVALIDADE, "
         "FS.DESCANOADMISSAO, "
         "F.CATEGESOCIAL, FP.CPFFUNC, F.ANTECIPDECIMOTERCEIROEFERIAS "
         "FROM FUNCCONTRATO F JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA "
         "JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR" +
         UltimoAte("FUNCSINDICATO", "FS") + UltimoAte("FUNCSEGURO", "FUS") +
         UltimoAte("FUNCSEGUROPROP", "FUSP") + UltimoAte("FUNCBENEFICIO", "FB") +
         UltimoAte("FUNCESCALAVALETRANSP", "FEVT") +
         " WHERE F.CODIGOEMPRESA = :CodigoEmpresa AND F.CODIGOFUNCCONTR = :CodigoFuncContr ORDER BY 2, 3";
}

// Has no upper date limit, so a start after the period counts as the latest too.
constexpr const char* kHorProfMaxDate =
    "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, MAX(F.DATAINICIAL) AS DATAINICIAL FROM FUNCHORPROF F "
    "WHERE F.CODIGOEMPRESA = :CodigoEmpresa AND F.CODIGOFUNCCONTR = :CodigoFuncContr "
    "GROUP BY F.CODIGOEMPRESA, F.CODIGOFUNCCONTR ORDER BY 1, 2";

// Takes a row that covers :DataFinal or one that ends inside the period. For a period from the 1st
// to the 31st, a row from the 10th to the 20th comes by its end, and one running on past the 31st
// comes by the first test.
constexpr const char* kFuncOutraEmp =
    "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.DATAINICIAL, A.DATAFINAL, A.CODIGOOUTEMP, "
    "A.CODIGOCENTROCUSTO, "
    "A.CODIGOPROFTIPOAULA FROM FUNCOUTRAEMP A "
    "WHERE A.CODIGOEMPRESA = :CodigoEmpresa AND A.CODIGOFUNCCONTR = :CodigoFuncContr "
    "AND ((A.DATAINICIAL <= :DataFinal AND A.DATAFINAL >= :DataFinal) OR A.DATAFINAL BETWEEN :DataInicial "
    "AND "
    ":DataFinal) ORDER BY 1, 2, 3";

// Filtered by company alone, so it is not limited to the outside companies of this contract. The 8
// in ORDER BY is CODIGOSELECAO by its position in the select list; a column inserted before it
// would change the order.
constexpr const char* kOutraEmpEmp =
    "SELECT DISTINCT A.CODIGOEMPRESA, A.CODIGOOUTEMP, A.TIPOOUTEMP, A.TIPOOBRA, A.POSSUIGPS, B.PORTEEMP, "
    "A.CODIGOTABGPS, A.CODIGOSELECAO, A.CODIGOTABFERIADO FROM OUTRAEMPEMP A "
    "JOIN OUTRAEMPRESA B ON B.CODIGOOUTEMP = A.CODIGOOUTEMP WHERE A.CODIGOEMPRESA = :CodigoEmpresa "
    "ORDER BY 1, 2, 8";

// Run with positional values: company, contract, COMPET. COMPET is compared by equality, so a date
// of the same month on another day finds nothing.
constexpr const char* kReciboIntermitente =
    "SELECT RI.CODIGOEMPRESA, RI.CODIGOFUNCCONTR, RI.CODIGOCONVOCACAO, RI.COMPET, RI.DIASCALCULO, "
    "RI.DATAPGTO, "
    "CI.DATAINICIAL, CI.DATAFINAL FROM RECIBOINTERMITENTE RI "
    "JOIN CONVOCACAOINTERMITENTE CI ON CI.CODIGOEMPRESA = RI.CODIGOEMPRESA "
    "AND CI.CODIGOCONVOCACAO = RI.CODIGOCONVOCACAO "
    "WHERE RI.CODIGOEMPRESA = :CODIGOEMPRESA AND RI.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND RI.COMPET = "
    ":COMPET "
    "ORDER BY 1, 2, 3, 4";

// Select list fragment for the teacher contract query, which must alias FUNCCONTRATOPROF as FC.
// Indices of 5.250 and 0.875 give 6.125; if either is null, the sum is null.
constexpr const char* kIndices =
    "FC.INDICESEMANAL, FC.INDICEDSR, CAST((FC.INDICEDSR + FC.INDICESEMANAL) AS NUMERIC(13,3)) "
    "INDICESEMANALDSR";

// Ends the read-only load transaction in every case.
struct TTransacaoLeitura {
  // Taken once, so that the start and the commit reach the same connection; without a connection
  // both are skipped.
  pl::TnDMConexao* con = pl::nDMConexao();
  TTransacaoLeitura() {
    if (con != nullptr) con->StartTransactionRO(1);
  }
  ~TTransacaoLeitura() {
    if (con != nullptr) con->CommitRO(1);
  }
};

}  // namespace

// ---- Object ----------------------------------------------------------------------------------------

TCalculoConsulta::TCalculoConsulta()
    : FParams(std::make_unique<pl::TParams>()), FContainer(std::make_unique<TCalculoContainer>()) {
  // Created once with their types and later filled by name; the ParamByName calls of the load
  // steps rely on these names.
  pl::TParams& p = *FParams;
  p.CreateParam(pl::ftInteger, "CodigoEmpresa");
  p.CreateParam(pl::ftInteger, "CodigoFuncContr");
  p.CreateParam(pl::ftDate, "DataInicial");
  p.CreateParam(pl::ftDate, "DataFinal");
  p.CreateParam(pl::ftInteger, "CodigoSind");
  p.CreateParam(pl::ftInteger, "CodigoPerCalc");
  p.CreateParam(pl::ftSmallint, "Complementar");
  p.CreateParam(pl::ftDate, "Data");
  p.CreateParam(pl::ftDate, "pCompet");
  p.CreateParam(pl::ftDate, "pCompetProv");
  p.CreateParam(pl::ftDate, "PrimeiraSegunda");
  p.CreateParam(pl::ftDate, "UltimoDomingo");
  p.CreateParam(pl::ftInteger, "pSeqCalculo");
  p.CreateParam(pl::ftInteger, "pCodigoTipoContr");
}

namespace {
// Clears a process-wide row map that points into a cursor about to go.
template <class M>
void Soltar(M*& mapa, const Cursor& cursor) {
  // Compares addresses, so a map that another object has since pointed at its own cursor stays
  // untouched. This relies on Map returning the same object each time it is asked of a cursor.
  if (mapa != nullptr && cursor && mapa == &cursor->template Map<M>()) mapa = nullptr;
}
}  // namespace

// The order matters: the cached rows are let go first, then the maps are cleared while their
// cursors still exist, and the container itself goes with the members after this body.
TCalculoConsulta::~TCalculoConsulta() {
  if (FContainer) {
    TCalculoContainer& c = *FContainer;
    // The situation and event rows came from the shared caches.
    c.FcurSituacao.reset();
    c.FcurEvento.reset();
    // The shared row maps must not outlive the cursors they read.
    Soltar(MapFuncionario, c.FcurFuncionario);
    Soltar(MapReciboIntermitente, c.FcurReciboIntermitente);
    Soltar(MapFuncContratoProfAlteracaoEscala, c.FcurFuncProfAltEscala);
    Soltar(MapFuncContratoProfBaixaParcial, c.FcurFuncProfBaixaParcial);
    Soltar(MapFuncContratoProfBaixaResilicao, c.FcurFuncProfBaixaResilicao);
  }
  pl::DestruirSQL(cPeriodoCalculo);
}

// Takes the Sunday from the precalculation, so that the weeks loaded here follow the same rule as
// its own.
pl::TDateTime TCalculoConsulta::Domingo(pl::TDateTime data) { return TmoxOPreCalculo::Domingo(data); }
// If Domingo returns Sunday the 10th, the result is Monday the 4th.
pl::TDateTime TCalculoConsulta::SegundaFeira(pl::TDateTime data) {
  return TmoxOPreCalculo::Domingo(data) - 6;
}

// Silent when no progress display exists, which is the case outside Executar.
void TCalculoConsulta::Passo(const char* texto) {
  if (!FProgresso) return;
  FProgresso->SetTextoParcial(texto);
  FProgresso->IncProgressoParcial(1);
}

void TCalculoConsulta::Executar() {
  // Destroys the progress display on every way out, including an exception raised while loading,
  // so FProgresso is null again afterwards.
  struct TLiberarProgresso {
    std::unique_ptr<pl::TnFraProgresso>& p;
    ~TLiberarProgresso() { p.reset(); }
  } liberar{FProgresso};
  FProgresso = std::make_unique<pl::TnFraProgresso>();
  FProgresso->MostrarMultiplo();
  FProgresso->ConfigurarProgressoTotal(3, "Consulta de Horas");
  FProgresso->ConfigurarProgressoParcial(1, "Limpando dados...");
  FProgresso->IncProgressoTotal(0);
  // Has to come before PreparaCalculo, which fills the same container.
  FContainer->LimparDados();
  FProgresso->IncProgressoParcial(0);
  FProgresso->IncProgressoTotal(0);
  PreparaCalculo();
  FProgresso->IncProgressoTotal(0);
  // The read transaction of CriarCursores has ended by now, so a query made from here on runs
  // outside it.
  FContainer->FPreCalculo->Calcular();
}

// Needs the progress display made by Executar, which it advances without testing for null. With a
// CodigoPerCalc above 0, the payroll dates of that period replace DataInicial and DataFinal; with
// 0, or when the period is not found, the dates and the type already set stand.
void TCalculoConsulta::PreparaCalculo() {
  pl::TParams& p = *FParams;
  p.ParamByName("CodigoEmpresa").SetAsInteger(CodigoEmpresa);
  p.ParamByName("CodigoFuncContr").SetAsInteger(CodigoFuncContr);

  if (CodigoPerCalc > 0) {
    Refresh(cPeriodoCalculo, "PeriodoCalculo02", pl::VarArrayOf({CodigoEmpresa, CodigoPerCalc}));
    pl::TnClientDataSet& per = *cPeriodoCalculo;
    if (!per.IsEmpty()) {
      DataInicial = per.FieldByName("DATAINICIALFOLHA")->AsDateTime();
      DataFinal = per.FieldByName("DATAFINALFOLHA")->AsDateTime();
      // Narrowed to eight bits, so the type codes must stay between 0 and 255.
      FCodigoTipoCalc = static_cast<std::uint8_t>(per.FieldByName("CODIGOTIPOCALC")->AsInteger());
      // A null here means the period refers to no other one and is kept as 0, which skips the
      // second read.
      const pl::TField* compl_ = per.FieldByName("CODIGOPERCALCCOMPL");
      FCodigoPerCalcCompl = compl_->IsNull() ? 0 : compl_->AsInteger();
      if (FCodigoPerCalcCompl > 0) {
        // Reuses the same cursor for the other period. From here on it no longer holds the chosen
        // one, so whatever is needed from that row must be read above.
        pl::RefreshSQL(per, pl::VarArrayOf({CodigoEmpresa, FCodigoPerCalcCompl}));
        if (!per.IsEmpty())
          FCodigoTipoCalcCompl = static_cast<std::uint8_t>(per.FieldByName("CODIGOTIPOCALC")->AsInteger());
      }
    }
  }
  FProgresso->IncProgressoTotal(0);

  TCalculoContainer& c = *FContainer;
  const int tipo = FCodigoTipoCalc;
  // Types 5, 6, 7 and 15 calculate under the type of the period named in CODIGOPERCALCCOMPL. A
  // type 5 period that refers to one of type 1 gives the container 1, while FCodigoTipoCalc itself
  // stays 5; CriarCursores tests the latter.
  c.FCodigoTipoCalc =
      (tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15) ? FCodigoTipoCalcCompl : FCodigoTipoCalc;
  c.FUtilCalcProf = true;
  c.FCodigoEmpresa = CodigoEmpresa;
  c.setCodigoFuncContr(CodigoFuncContr);
  c.FDataInicial = DataInicial;
  c.FDataFinal = DataFinal;
  c.FCompet = Compet;
  c.FCodigoPerCalc = CodigoPerCalc;
  c.FCodigoPerCalcCompl = FCodigoPerCalcCompl;

  CriarCursores();

  // Depends on the cursors, so it must follow CriarCursores. True only when the contract has a
  // teacher row; the tests run left to right, so Locate is not reached on a null or empty cursor.
  c.FUtilCalcProfNovo = c.FUtilCalcProf && c.FcurFuncContratoProf && !c.FcurFuncContratoProf->IsEmpty() &&
                        c.FcurFuncContratoProf->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR",
                                                       pl::VarArrayOf({CodigoEmpresa, CodigoFuncContr}));
}

// Called by CriarCursores while DataInicial and DataFinal in FParams hold whole weeks. The cursors
// filtered by class type are rebuilt on each call, since the filter is part of their text.
void TCalculoConsulta::CarregarCursoresProfessor() {
  TCalculoContainer& c = *FContainer;
  const pl::TParams& p = *FParams;
  const std::string tipos = pl::Trim(CodigosTipoAula);

  Passo("Contrato Professor");
  // The salary row must start exactly on the latest FUNCSALARIO start up to :DataFinal. With
  // salaries starting on the 1st and the 15th and :DataFinal on the 31st, only a FUNCSALARIOPROF
  // row of the 15th joins, and a class type without one is left out. The contract row is the
  // latest started of each class type.
  Rebuild(
      c.FcurFuncContratoProf,
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAINICIAL, FC.DATAFINAL, "
      "FC.DATAINICIAL AS DATAINICIALPARAAVO, FC.DATAFINAL AS DATAFINALPARAAVO, "
      "CAST(FC.QTDEHORADIURNA AS DECIMAL(18, 10)) QTDEHORADIURNA, "
      "CAST(FC.QTDEHORANOTURNA AS DECIMAL(18, 10)) QTDEHORANOTURNA, FSP.VALORAULA, TA.DESCRPROFTIPOAULA, " +
          std::string(kIndices) +
          ", TA.CODIGOTIPOAULA AS CODIGOTIPOAULAANT, TA.INSALUBRE, CAST(FC.STATUS AS SMALLINT) STATUS "
          "FROM FUNCCONTRATOPROF FC JOIN FUNCSALARIOPROF FSP ON FSP.CODIGOEMPRESA = FC.CODIGOEMPRESA "
          "AND FSP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FSP.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA "
          "JOIN PROFTIPOAULA TA ON TA.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA "
          "WHERE FC.CODIGOEMPRESA = :CodigoEmpresa AND FC.CODIGOFUNCCONTR = :CodigoFuncContr" +
          pl::FilterInterval("FC.CODIGOPROFTIPOAULA", tipos) +
          " AND FSP.DATAINICIAL = (SELECT MAX(FS.DATAINICIAL) FROM FUNCSALARIO FS "
          "WHERE FS.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FS.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
          "AND FS.DATAINICIAL <= :DataFinal) "
          "AND FC.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCCONTRATOPROF X "
          "WHERE X.CODIGOEMPRESA = FC.CODIGOEMPRESA AND X.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR "
          "AND X.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA AND X.DATAINICIAL <= :DataFinal) "
          "ORDER BY 1, 2, 3, 4",
      p);

  Passo("Afastamento Professores");
  // Has no date limit: the teacher leave rows of the whole contract are read, as long as the leave
  // itself exists with the same date and SEQ.
  Rebuild(c.FcurAfastamentoProf,
          "SELECT B.CODIGOEMPRESA, B.CODIGOFUNCCONTR, B.DATAAFAST, B.CODIGOPROFTIPOAULA, B.QTDEHORAFALTA "
          "FROM AFASTAMENTOPROF B JOIN AFASTAMENTO A ON A.CODIGOEMPRESA = B.CODIGOEMPRESA "
          "AND A.CODIGOFUNCCONTR = B.CODIGOFUNCCONTR AND A.DATAAFAST = B.DATAAFAST AND A.SEQ = B.SEQ "
          "WHERE B.CODIGOEMPRESA = :CodigoEmpresa AND B.CODIGOFUNCCONTR = :CodigoFuncContr" +
              pl::FilterInterval("B.CodigoProfTipoAula", tipos) + " ORDER BY 1, 2, 3, 4",
          p);

  // Closed rows of a status followed by a later row of their class type.
  const std::string ate = pl::DataParaSQL(c.FDataFinal);
  // The window uses the container's own dates, not the whole weeks in FParams. For a period in
  // June, a row closed in February still comes, while one closed in the previous December does
  // not.
  const std::string desde = pl::DataParaSQL(pl::StartOfTheYear(c.FDataInicial));
  // The three loads below differ only in the status. The dates and the status sit in the text as
  // literals, hence Rebuild. A null status counts as 0.
  auto porStatus = [&](Cursor& cursor, int status) {
    Passo("Contrato Professor Troca Escala");
    Rebuild(
        cursor,
        "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, FC.CODIGOPROFTIPOAULA, FC.DATAINICIAL, FC.DATAFINAL, "
        "FC.QTDEHORADIURNA, FC.QTDEHORANOTURNA, FC.INDICESEMANAL, FC.STATUS FROM FUNCCONTRATOPROF FC "
        "WHERE FC.CODIGOEMPRESA = :CodigoEmpresa AND FC.CODIGOFUNCCONTR = :CodigoFuncContr" +
            pl::FilterInterval("FC.CodigoProfTipoAula", tipos) + " AND FC.DATAINICIAL <= " + ate +
            " AND FC.DATAFINAL >= " + desde +
            " AND EXISTS (SELECT 1 FROM FUNCCONTRATOPROF FP WHERE FP.CODIGOEMPRESA = FC.CODIGOEMPRESA "
            "AND FP.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR AND FP.CODIGOPROFTIPOAULA = FC.CODIGOPROFTIPOAULA "
            "AND FP.DATAINICIAL > FC.DATAFINAL) and coalesce(FC.Status, 0) =  " +
            pl::InteiroParaSQL(status) + " ORDER BY 1, 2, 3, 4",
        p);
  };
  porStatus(c.FcurFuncProfAltEscala, 6);
  // Rebuild has released the cursor an earlier map pointed into, so the map must be taken again
  // right after each load, before anything reads it.
  MapFuncContratoProfAlteracaoEscala = &c.FcurFuncProfAltEscala->Map<TMapFuncContratoProfBaixaAlteracao>();
  porStatus(c.FcurFuncProfBaixaParcial, 5);
  MapFuncContratoProfBaixaParcial = &c.FcurFuncProfBaixaParcial->Map<TMapFuncContratoProfBaixaAlteracao>();
  porStatus(c.FcurFuncProfBaixaResilicao, 3);
  MapFuncContratoProfBaixaResilicao =
      &c.FcurFuncProfBaixaResilicao->Map<TMapFuncContratoProfBaixaAlteracao>();

  const std::string colunas =
      "SELECT A.CODIGOEMPRESA, A.CODIGOFUNCCONTR, A.CODIGOPROFTIPOAULA, A.DATAINICIAL, A.DIASEMANA, "
      "A.QTDEHORADIURNA, A.QTDEHORANOTURNA, A.CODIGOHORARIO FROM FUNCESCALAPROFDET A "
      "WHERE A.CODIGOEMPRESA = :CodigoEmpresa AND A.CODIGOFUNCCONTR = :CodigoFuncContr ";
  // Joins the last schedule begun before the first Monday with those begun inside the weeks. With
  // that Monday on the 4th, schedules of the 1st, 4th and 11th come as the 1st from the first half
  // and the other two from the second. The strict comparison keeps the halves apart, so UNION ALL
  // repeats no row. The text is constant, so Refresh is enough.
  Refresh(c.FcurFuncEscalaDet,
          colunas +
              "AND A.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) FROM FUNCESCALAPROF B "
              "WHERE B.CODIGOEMPRESA = A.CODIGOEMPRESA AND B.CODIGOFUNCCONTR = A.CODIGOFUNCCONTR "
              "AND B.DATAINICIAL < :DataInicial) UNION ALL " +
              colunas + "AND A.DATAINICIAL BETWEEN :DataInicial AND :DataFinal ORDER BY 1, 2, 3, 4, 5",
          p);
}

// The order of the loads is fixed by what they pass on: the employee row supplies the union,
// contract type and dismissal date to later queries, and the date parameters change midway from
// whole weeks to the period's own dates.
void TCalculoConsulta::CriarCursores() {
  TCalculoContainer& c = *FContainer;
  pl::TParams& p = *FParams;
  // Lives until the method returns, so the teacher and termination loads called from here share
  // the transaction, and an exception ends it as well.
  TTransacaoLeitura transacao;
  FProgresso->ConfigurarProgressoParcial(25, "Carregando Dados...");
  p.ParamByName("CodigoPerCalc").SetAsInteger(CodigoPerCalc);
  p.ParamByName("pCompet").SetAsDateTime(Compet);
  const int versao =
      pl::VarToIntDef(pl::TnDMSQLDataSet().PegarValorCampo("OPCAOSISTEMA", "VERSAOEVENTOMOX", "1 = 1"), 0);
  // Asked once, so that situations and events get the same answer on whether to reload.
  const bool recarregar = AtualizarEventos(versao);

  Passo("Situação");
  c.FcurSituacao = PegarSituacao(recarregar);
  Passo("Eventos");
  c.FcurEvento = PegarEvento(recarregar);
  // FcurEvento has just been assigned anew, so the clones are made again from it on each load.
  // Each has its own index, which lets the same events be searched by different keys.
  auto clone = [&](Cursor& destino, const char* indice) {
    pl::DestruirSQL(destino);
    destino = pl::CloneCDS(*c.FcurEvento, true);
    destino->SetIndexFieldNames(indice);
  };
  clone(c.FCloneCurEvento, "CODIGOEVENTO");
  clone(c.FCloneCurEventoOrdem, "ORDEMCALCULO;CODIGOEVENTO");
  clone(c.FCloneCurEventoEstrut, "CODIGOESTRUT");
  clone(c.FCloneCurEventoProced90, "CODIGOPROCED;CODIGOEVENTO");
  // Limits this clone to the events with CODIGOPROCED 90. The range gives only the first index
  // field, so it must follow the choice of index and leaves CODIGOEVENTO free.
  c.FCloneCurEventoProced90->SetRange({90}, {90});

  // Schedules, holidays, leaves and teacher data over whole weeks.
  p.ParamByName("DataInicial").SetAsDate(SegundaFeira(DataInicial));
  // Where Domingo gives the Sunday closing the week, a period from Wednesday the 1st to Friday the
  // 31st is read from the Monday before the 1st to Sunday the 2nd. The queries from here to the
  // working times depend on these values and must stay above the reset that follows them.
  p.ParamByName("DataFinal").SetAsDate(Domingo(DataFinal));
  Passo("FuncEscala");
  Refresh(c.FcurFuncEscala, "FuncEscala03", p);
  Passo("Feriados");
  Refresh(c.FcurFeriado, "Feriado02", p);
  Passo("Afastamentos");
  Refresh(c.FcurAfastamento, "Afastamento02", p);
  CarregarCursoresProfessor();
  Passo("Escalas");
  Refresh(c.FcurEscala, kEscalas, p);
  Passo("Horarios");
  Refresh(c.FcurHorario, kHorarios, p);

  // From here on the queries see the period's own dates. The employee's histories are thus those
  // in force on DataFinal, not on the Sunday that closes its week.
  p.ParamByName("DataInicial").SetAsDate(DataInicial);
  p.ParamByName("DataFinal").SetAsDate(DataFinal);
  Passo("Funcionário");
  const bool primeiraVez = !c.FcurFuncionario;
  Refresh(c.FcurFuncionario, SQLFuncionario(), p);
  if (primeiraVez || MapFuncionario == nullptr) MapFuncionario = &c.FcurFuncionario->Map<TMapFuncionario>();
  // Taken after every load, because the map is process-wide and may point at the cursor of another
  // object.
  MapFuncionario = &c.FcurFuncionario->Map<TMapFuncionario>();
  Ultimo(c.FcurFuncionario);
  const bool temFuncionario = !c.FcurFuncionario->IsEmpty();
  // Null both when the employee is not found and when no union has started by DataFinal. The union
  // query then finds nothing, since a comparison with null matches no row.
  const pl::Variant sindicato =
      temFuncionario ? c.FcurFuncionario->FieldByName("CODIGOSIND")->AsVariant() : pl::Variant::Null();
  p.ParamByName("CodigoSind").SetValue(sindicato);
  p.ParamByName("pCodigoTipoContr")
      .SetValue(temFuncionario ? c.FcurFuncionario->FieldByName("CODIGOTIPOCONTR")->AsVariant()
                               : pl::Variant::Null());

  Passo("CfgEmpresaMox");
  Refresh(c.FcurCfgEmpresaMox, "CfgEmpresaMox08", p);
  Ultimo(c.FcurCfgEmpresaMox);
  c.FUtilRateio = c.EmpresaUtilizaRateio();
  Passo("FuncSalario");
  Refresh(c.FcurFuncSalario, "FuncSalario03", p);
  Ultimo(c.FcurFuncSalario);

  Passo("Sindicato");
  // Ten values by position: the final date eight times, then FCodigoSindDissidioEmp, then the
  // union for the condition inserted below, which comes last in the text. A change to Sindicato06
  // must keep this count and order.
  std::vector<pl::Variant> valores(8, pl::Variant::FromDate(c.FDataFinal));
  valores.push_back(c.FCodigoSindDissidioEmp);
  valores.push_back(sindicato);
  if (c.curSindicato) {
    pl::RefreshSQL(*c.curSindicato, pl::Variant(std::move(valores)));
  } else {
    // The date column is chosen when the cursor is first opened and holds for as long as the
    // cursor lives, since later calls only pass new values.
    const std::string coluna = c.CalcularHistoricoPelaDataEfeito() ? "DataEfeito" : "DataInicial";
    std::string texto = pl::Format(pl::PegarSQL("Sindicato06"), {coluna});
    const std::string maiusculo = pl::UpperCase(texto);
    // Searches an uppercase copy to ignore letter case, and from the end to pass over an ORDER BY
    // inside a subquery. The position is then used in the original text, so the copy must keep its
    // length.
    const std::size_t ordem = maiusculo.rfind("ORDER BY");
    // Stops here rather than open the query without its union condition.
    if (ordem == std::string::npos) throw pl::Exception("Sindicato06: texto sem ordem");
    // Requires a stored text with the alias S and no outer WHERE of its own. The trailing space
    // separates the condition from ORDER BY.
    texto.insert(ordem, "where S.CodigoSind = :CodigoSind ");
    c.curSindicato = pl::ExecutarSQL(texto, pl::Variant(std::move(valores)));
  }
  Ultimo(c.curSindicato);

  Passo("Tipo Contrato");
  Refresh(c.FcurTipoContrato, "TipoContrato06", p);
  Ultimo(c.FcurTipoContrato);
  Passo("FuncLocal");
  Refresh(c.FcurFuncLocal, "FuncLocal02", p);
  Passo("CfgEstabMox");
  Refresh(c.FcurCfgEstabMox, "CfgEstabMox01", p);
  Passo("Evento Variável");
  Refresh(c.curEventoVariavel, "EventoVariavel01", p);
  Passo("Evento Fixo");
  Refresh(c.FcurEventoFixo, "EventoFixo01", p);
  Passo("Recibo Férias");
  Refresh(c.curReciboFerias, "ReciboFerias03", p);
  Passo("Férias Dias Desc");
  Refresh(c.curReciboFeriasDiasDescon, "ReciboFeriasDiasDescon01", p);
  Passo("FuncAvprevAPT");
  Refresh(c.FcurFuncAvPrevAPT, "FuncAvPrevAPT", p);

  // The parameter Data serves two queries in turn: here it is the dismissal date, null for a
  // contract without one, and below it becomes DataFinal for the teacher hours.
  p.ParamByName("Data").SetValue(temFuncionario ? c.FcurFuncionario->FieldByName("DATADEM")->AsVariant()
                                                : pl::Variant::Null());
  // Overwrites the value set at the start, so a later query that needs it has to take it from
  // FCompet, as the intermittent receipts do.
  p.ParamByName("pCompet").SetAsDateTime(0);
  p.ParamByName("pCompetProv").SetAsDateTime(0);
  Passo("CalculoEvento");
  Refresh(c.FcurCalculoEvento, "CalculoEvento02", p);
  p.ParamByName("Data").SetAsDate(DataFinal);
  Passo("FuncHorProf");
  Refresh(c.FcurFuncHorProf, "FuncHorProf01", p);
  Passo("FuncHorProfMaxDate");
  Refresh(c.FcurFuncHorProfMaxDate, kHorProfMaxDate, p);
  Refresh(c.FcurFuncOutraEmp, kFuncOutraEmp, p);
  Refresh(c.FcurOutraEmpEmp, kOutraEmpEmp, p);
  // Opened anew instead of refreshed, so the map has to be taken from the new cursor afterwards.
  pl::DestruirSQL(c.FcurReciboIntermitente);
  c.FcurReciboIntermitente = pl::ExecutarSQL(
      kReciboIntermitente,
      pl::VarArrayOf({c.FCodigoEmpresa, c.FCodigoFuncContr, pl::Variant::FromDate(c.FCompet)}));
  MapReciboIntermitente = &c.FcurReciboIntermitente->Map<TMapReciboIntermitente>();

  // Comes last because it replaces DataFinal with the termination date; the loads above must still
  // see the end of the period.
  if (FCodigoTipoCalc == 60) CarregarRescisao();
}

// Works inside the transaction and with the parameters of CriarCursores; only Complementar and
// DataFinal are set here.
void TCalculoConsulta::CarregarRescisao() {
  TCalculoContainer& c = *FContainer;
  pl::TParams& p = *FParams;
  p.ParamByName("Complementar").SetAsInteger(Complementar);
  Passo("Rescisao");
  Refresh(c.curRescisao, "Rescisao01", p);
  c.curRescisao->First();
  Passo("RescisaoMovim");
  // A contract without a termination is accepted only when it has a row in FcurFuncAvPrevAPT,
  // which must therefore be loaded earlier. Otherwise the exception leaves through Executar, and
  // the guards end the transaction and the progress display.
  if (c.curRescisao->IsEmpty()) {
    pl::TnClientDataSet* aviso = c.FcurFuncAvPrevAPT.get();
    if (aviso == nullptr || aviso->IsEmpty() ||
        !aviso->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({CodigoEmpresa, CodigoFuncContr})))
      throw pl::Exception("Funcionário sem rescisão!");
  }
  const pl::TDateTime rescisao =
      c.curRescisao->IsEmpty() ? 0 : c.curRescisao->FieldByName("DATARESC")->AsDateTime();
  // The termination date goes into the parameter and the object, while the container's FDataFinal
  // keeps what PreparaCalculo gave it. A termination on the 20th in a period ending on the 31st
  // leaves the 20th here and the 31st there.
  p.ParamByName("DataFinal").SetAsDate(rescisao);
  DataFinal = rescisao;
  Refresh(c.curRescisaoMovim, "RescisaoMovim01", p);
}
