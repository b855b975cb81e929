// Copies of a transferred contract into the destination company: the
// accounting location, the contract's remaining histories, the calculation
// data per period, documents, annuities and meal schedule, health plans, and
// for a transfer to another company the union guides and the previous
// employment. They run inside the transfer's transaction; a failing
// statement raises and the transfer is rolled back.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/MergeUpsert.h"
#include "platform/screens/ParamItem.h"
#include "staffdesk/contractutil/nmoxDPTransfFunc.h"

using namespace pl;

namespace staffdesk {

namespace {

// The codes of a transfer as the statements take them.
struct TCodigos {
  // Codigos fills these by position, origin first, while the statements take the destination
  // first. All four are plain integers, so a swapped pair would compile and copy in the wrong
  // direction.
  int EmpOrig, ContrOrig, EmpDest, ContrDest;
  // The transfer date without its time.
  Variant Data;
  // Destination company and contract, then origin company and contract. The values go to a
  // statement by the order in which its distinct placeholders first appear, so a statement run
  // with this array has to name them in that order.
  Variant Quatro() const { return VarArrayOf({EmpDest, ContrDest, EmpOrig, ContrOrig}); }
};

// Blank or non-numeric codes become 0. The time is cut from the date so that comparisons such as
// DataOpcao <= :pDataTranf do not depend on the hour of the transfer.
TCodigos Codigos(const TnmoxDPTransfFunc& t) {
  auto num = [](const std::string& s) { return StrToIntDef(Trim(s), 0); };
  return {num(t.FCodigoEmpresaOrig), num(t.FCodigoFuncContrOrig), num(t.FCodigoEmpresaDest),
          num(t.FCodigoFuncContrDest), Variant::FromDate(DateOf(t.FDataTransfDest))};
}

// Copies just the row in force at the transfer and keeps its own start date. With rows from
// 01/01/2020, 01/06/2022 and 01/05/2024 and a transfer on 10/03/2024, the one from 01/06/2022 is
// copied; the earlier and the later one are not.
constexpr const char* kLocalContabilIns =
    "Insert into FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB, LOCALCTBRATEIO) Select "
    "cast(:pCodigoEmpresaDest as Integer), cast(:pCodigoFuncContrDest as Integer), flc.DataOpcao, flc.CodigoLocalCtb, "
    "flc.LocalCtbRateio from FunclocalCtb flc where flc.CodigoEmpresa = :pCodigoEmpresaOrig and flc.CodigoFuncContr = "
    ":pCodigoFuncContrOrig and flc.DataOpcao = (select max(f.DataOpcao) from FunclocalCtb f where f.CodigoEmpresa = "
    "flc.CodigoEmpresa and f.CodigoFuncContr = flc.CodigoFuncContr and f.DataOpcao <= :pDataTranf)";

// Documents, annuities and meal schedule: destination company and contract,
// origin company and contract.
constexpr const char* kDocumentosIns[] = {
    "insert into FUNCDOCUMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DESCRICAO) select cast(:E as integer), "
    "cast(:C as integer), DATAINICIAL, DESCRICAO from FUNCDOCUMENTO where CODIGOEMPRESA = :EO and CodigoFuncContr = "
    ":CO",
    "insert into FUNCDOCITEM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGODOC, DATAENTREGA, ENTREGOU) select "
    "cast(:E as integer), cast(:C as integer), DATAINICIAL, CODIGODOC, DATAENTREGA, ENTREGOU from FUNCDOCITEM where "
    "CODIGOEMPRESA = :EO and CodigoFuncContr = :CO",
    "insert into FUNCHISTANUIDADE (CODIGOEMPRESA, CodigoFuncContr, DATAINICIO, SEQ, CODIGOTEMPOSERVICO, DATAFIM, "
    "TIPOANUIDADE, CODIGOANUIDADE, PERCGARANTIDO, SITUACAO, ANUIDADE) select cast(:E as integer), cast(:C as integer), "
    "DATAINICIO, SEQ, CODIGOTEMPOSERVICO, DATAFIM, TIPOANUIDADE, CODIGOANUIDADE, PERCGARANTIDO, SITUACAO, ANUIDADE "
    "from FUNCHISTANUIDADE where CODIGOEMPRESA = :EO and CodigoFuncContr = :CO",
    "insert into FUNCESCALAVALEREFEICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, "
    "CODIGOESCALAREFEICAO) select cast(:E as integer), cast(:C as integer), DATAINICIAL, DATAFINAL, "
    "CODIGOESCALAREFEICAO from FUNCESCALAVALEREFEICAO where CODIGOEMPRESA = :EO and CodigoFuncContr = :CO",
};

// The plans of the origin contract at or after the transfer whose operator
// exists with the same kind in the destination company (the selection the
// run checks before it starts).
constexpr const char* kPlanosSelecao =
    " From FuncPlanoSaude FPS Join OutraEmpEmp OEE on OEE.CodigoEmpresa = FPS.CodigoEmpresa And OEE.CodigoOutEmp = "
    "FPS.CodigoOutEmp And OEE.TipoOutEmp In (7, 9) Where FPS.CodigoEmpresa = :pCodigoEmpresaOrigem And "
    "FPS.CodigoFuncContr = :pCodigoFuncContr And ((FPS.DataFinal >= :pDataTransfDest) or (FPS.DataFinal Is Null)) "
    "And Exists (Select 1 From OutraEmpEmp OEEs Where OEEs.CodigoEmpresa = :pCodigoEmpresaDestino And "
    "OEEs.CodigoOutEmp = FPS.CodigoOutEmp And OEEs.TipoOutEmp = OEE.TipoOutEmp)";

// Ends before its From clause: CopiarPlanosSaude appends kPlanosSelecao, which begins with a space
// and "From". The select list therefore relies on the alias FPS defined there.
constexpr const char* kPlanoSaudeIns =
    "Insert into FuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, DataFinal, ValorBenfEmp, "
    "Descricao, Valor, FormaEnvio) Select cast(:pCodigoEmpresaDestino as Integer), cast(:pCodigoFuncContrDestino as "
    "Integer), FPS.CodigoOutEmp, FPS.DataInicial, FPS.DataFinal, FPS.ValorBenfEmp, FPS.Descricao, FPS.Valor, "
    "FPS.FormaEnvio";

// Ends inside an open Exists. CopiarPlanosSaude appends kPlanosSelecao, the link between FPS and
// FPD, the closing parenthesis and the filter on the origin contract.
constexpr const char* kPlanoSaudeDependIns =
    "Insert into FuncPlanoSaudeDepend (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, CodigoDepend, "
    "ValorBenfEmp, Descricao, Valor) Select cast(:pCodigoEmpresaDestino as Integer), cast(:pCodigoFuncContrDestino as "
    "Integer), FPD.CodigoOutEmp, FPD.DataInicial, FPD.CodigoDepend, FPD.ValorBenfEmp, FPD.Descricao, FPD.Valor From "
    "FuncPlanoSaudeDepend FPD Where Exists (Select 1";

// Each union guide moves to the destination period of the same calculation
// type and competence (types 7 and guides without counterpart stay behind).
constexpr const char* kGuiasSindicaisIns =
    "insert into GRCS (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, TipoGRCS, CodigoSind, CodigoEstab, TotalRem, "
    "ValorContrib, OrigemDado, ChaveDebitoSind) select cast(:CodigoEmpresaDest as Integer) CodigoEmpresaDest, "
    "p.CodigoPerCalculo, cast(:CodigoFuncContrDest as Integer) CodigoFuncContrDest, g.TipoGRCS, g.CodigoSind, "
    "cast(:CodigoEstabDest as Integer) as CodigoEstabDest, TotalRem, ValorContrib, OrigemDado, cast(Null as integer) "
    "ChaveDebitoSind from GRCS g, PeriodoCalculo pc, PeriodoCalculo p where g.CodigoEmpresa = :CodigoEmpresaOrig and "
    "g.CodigoFuncContr = :CodigoFuncContrOrig and pc.CodigoEmpresa = g.CodigoEmpresa and pc.CodigoPerCalculo = "
    "g.CodigoPerCalculo and p.CodigoEmpresa = :CodigoEmpresaDest and p.CodigoTipoCalc = pc.CodigoTipoCalc and "
    "p.Compet = pc.Compet and pc.CodigoTipoCalc <> 7 and p.CodigoTipoCalc <> 7";

// One list feeds the insert columns, the ORI values and both assignment lists of ContrAntUpsert,
// which keeps them in the same order. A column added here is also read from the source query.
constexpr const char* kContrAntColunas =
    "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, CODIGOAGENTENOCIVO, NOMEEMP, ATIVIDADE, REGIMEATIV, "
    "MESESDESCONS, INSCRFEDERAL, MATRICULA, OBS, SEQ, TIPOINSCR, FORMADESLIG";

// The columns as "<origem>C1, ..." or, assigned, "<destino>C1 = <origem>C1, ...".
std::string ListaColunas(const char* colunas, const std::string& origem, bool atribuir = false,
                         const std::string& destino = "") {
  // The list is split at the commas, which leaves a leading blank on the later names; without the
  // Trim, " DATAINICIAL" would become "ORI. DATAINICIAL".
  std::string r;
  for (const std::string& c : StrToStrArray(colunas, ",")) {
    const std::string col = Trim(c);
    if (!r.empty()) r += ", ";
    r += atribuir ? destino + col + " = " + origem + col : origem + col;
  }
  // The key columns are in the result too, so an assignment list also sets them, to the values of
  // the new row.
  return r;
}

// The previous-employment upsert of PostgreSQL: a row of the same company,
// contract, start and sequence is updated from the new one.
std::string ContrAntUpsert() {
  // The source rows come from the stored query FuncContrAnt01, whose placeholders take the values
  // that CopiarGuiasContratoAnterior passes.
  TMergeUpsert m(TTipoCon::PostgreSQL, "FUNCCONTRANT", "DES", kContrAntColunas, PegarSQL("FuncContrAnt01"));
  // In PostgreSQL, EXCLUDED is the row proposed for insertion, and the assigned column may not
  // carry a table name; that is why the last list has no destination prefix while the Merge list
  // uses "DES.".
  m.Merge("ORI",
          "DES.Codigoempresa = ORI.CodigoEmpresa and DES.Codigofunccontr = ORI.CodigoFunccontr and DES.DataInicial = "
          "ORI.DATAINICIAL and DES.DataFinal = ORI.DataFinal ",
          ListaColunas(kContrAntColunas, "ORI."), ListaColunas(kContrAntColunas, "ORI.", true, "DES."))
      .Upsert(" Codigoempresa,Codigofunccontr,DataInicial,Seq", ListaColunas(kContrAntColunas, "EXCLUDED.", true));
  return m.toSQL();
}

}  // namespace

// The lookup serves the warning alone; the copy runs whatever it finds. The location code goes
// over unchanged, which is why a code unknown to the destination has to be adjusted by hand.
void TnmoxDPTransfFunc::CopiarLocalContabil() {
  const TCodigos c = Codigos(*this);
  // The location valid at the transfer date (0 when none).
  const int local = VarToIntDef(
      nDMSQLDataSet().PegarValorCampo(
          "FUNCLOCALCTB", "CODIGOLOCALCTB",
          "CODIGOEMPRESA = " + ValorParaSQL(c.EmpOrig) + " AND CODIGOFUNCCONTR = " + ValorParaSQL(c.ContrOrig) +
              " AND DATAOPCAO = (SELECT MAX(F.DATAOPCAO) FROM FUNCLOCALCTB F WHERE F.CODIGOEMPRESA = " +
              ValorParaSQL(c.EmpOrig) + " AND F.CODIGOFUNCCONTR = " + ValorParaSQL(c.ContrOrig) +
              " AND F.DATAOPCAO <= " + ValorParaSQL(c.Data) + ")"),
      0);
  // Without a location in the origin there is nothing to adjust: no warning.
  if (local != 0 && !nDMSQLDataSet().PegarTemRegistro(
          "LOCALCONTABIL", "CODIGOLOCALCTB",
          "CODIGOEMPRESA = " + ValorParaSQL(c.EmpDest) + " AND CODIGOLOCALCTB = " + ValorParaSQL(local)))
    Aviso(
        "Local contábil não encontrado na empresa destino. Deverá ser ajustado Manualmente no histórico de Local "
        "Contábil ");
  // The order follows the placeholders of kLocalContabilIns, with the date last.
  ExecutarSQLDireto(kLocalContabilIns, VarArrayOf({c.EmpDest, c.ContrDest, c.EmpOrig, c.ContrOrig, c.Data}));
}

// Every statement takes the same four codes and runs in the order written. The first failure
// raises, skips the rest and lets ExecutarTransferencia roll back the whole transfer, so no
// partial set of histories remains.
void TnmoxDPTransfFunc::CopiarHistoricosContrato() {
  const Variant quatro = Codigos(*this).Quatro();
  // Fits just the statements that need the four codes and no date; one that takes the transfer
  // date needs its own array, as FuncPerCalculoIns1 does in CopiarCalculosPeriodo.
  auto copia = [&](const char* nome) { ExecutarSQLDireto(nome, quatro); };
  copia("FuncOutroContrIns");
  copia("FuncQualifIns1");
  copia("FuncSalarioIns1");
  // Skipped for contracts that are not a teacher's.
  if (FFuncEhProfessor) copia("FuncSalarioProfIns1");
  copia("FuncSelecaoIns");
  copia("PensaoJudIns");
  copia("PensaoJudEvIns");
  copia("PeriodoAquisIns1");
  copia("AdtoFeriasIns");
  copia("ReciboFeriasIns1");
  copia("FeriasEventoIns1");
  // The voucher statements go together: when the choice is off, neither runs.
  if (FTransferirVale) {
    copia("ValeIns");
    copia("ValeParcelaIns2");
  }
  copia("FuncComplIns");
}

// GravarDestino runs this before CopiarPensaoFeriasCalculadas, with the fixed and variable events
// in between.
void TnmoxDPTransfFunc::CopiarCalculosPeriodo() {
  const TCodigos c = Codigos(*this);
  // Here the date stands third, between the destination and the origin codes, unlike the other
  // arrays of this class file that put it last. The values are matched by position, so this order
  // cannot be changed alone.
  ExecutarSQLDireto("FuncPerCalculoIns1", VarArrayOf({c.EmpDest, c.ContrDest, c.Data, c.EmpOrig, c.ContrOrig}));
  ExecutarSQLDireto("CalculoEventoIns1", c.Quatro());
  if (FFuncEhProfessor) ExecutarSQLDireto("CalculoProfIns1", c.Quatro());
}

// Runs late in GravarDestino, after the pension and vacation rows of CopiarHistoricosContrato and
// the calculation rows of CopiarCalculosPeriodo have been copied.
void TnmoxDPTransfFunc::CopiarPensaoFeriasCalculadas() {
  const Variant quatro = Codigos(*this).Quatro();
  ExecutarSQLDireto("CalculoPensaoIns1", quatro);
  ExecutarSQLDireto("FeriasEvDctoIns1", quatro);
}

// FUNCDOCUMENTO goes before FUNCDOCITEM, whose rows carry the same contract and start date. These
// copies have no date filter: the origin contract's whole history goes over.
void TnmoxDPTransfFunc::CopiarDocumentosAnuidades() {
  const Variant quatro = Codigos(*this).Quatro();
  for (const char* sql : kDocumentosIns) ExecutarSQLDireto(sql, quatro);
}

// ExecutarTransferencia clears the flag when no operator matches and the run goes on, so this
// returns at once in that case too. The plans go in before the dependants' rows.
void TnmoxDPTransfFunc::CopiarPlanosSaude() {
  if (!FTransferenciaPlanoSaude) return;
  const TCodigos c = Codigos(*this);
  // Five values serve both statements although some placeholders occur more than once:
  // pCodigoEmpresaDestino appears again inside kPlanosSelecao and takes the first value again. The
  // date comes last because pDataTransfDest is the last new name.
  const Variant valores = VarArrayOf({c.EmpDest, c.ContrDest, c.EmpOrig, c.ContrOrig, c.Data});
  ExecutarSQLDireto(std::string(kPlanoSaudeIns) + kPlanosSelecao, valores);
  // A dependant's row is copied when its own plan, matched by operator and start date, passes the
  // selection. For a transfer on 10/03/2024, a plan that ended on 31/01/2024 stays behind together
  // with its dependants, while one without an end date goes with them.
  ExecutarSQLDireto(std::string(kPlanoSaudeDependIns) + kPlanosSelecao +
                        " And FPS.CodigoOutEmp = FPD.CodigoOutEmp And FPS.DataInicial = FPD.DataInicial) And "
                        "FPD.CodigoEmpresa = :pCodigoEmpresaOrigem And FPD.CodigoFuncContr = :pCodigoFuncContr",
                    valores);
}

// Has an effect just for a transfer to another company; for a branch transfer it returns before
// writing.
void TnmoxDPTransfFunc::CopiarGuiasContratoAnterior() {
  if (Trim(Param("pTransferencia")) != "1") return;
  const TCodigos c = Codigos(*this);
  // The establishment is the destination's, chosen for the transfer; blank text gives 0. The debit
  // key is not taken over and starts as null.
  ExecutarSQLDireto(kGuiasSindicaisIns,
                    VarArrayOf({c.EmpDest, c.ContrDest, StrToIntDef(Trim(FCodigoEstabDest), 0), c.EmpOrig,
                                c.ContrOrig}));
  // The next sequence among the origin's previous employments that start at
  // its last branch row of transfer kind 1.
  const std::string orig = ValorParaSQL(c.EmpOrig), contr = ValorParaSQL(c.ContrOrig);
  // The number is taken from the origin's rows, not from the destination's, and is then written to
  // the new row of the destination contract.
  const int seq = nDMSQLDataSet().PegarProximoCodigoInt(
      "FUNCCONTRANT", "SEQ",
      "CODIGOEMPRESA = " + orig + " AND CODIGOFUNCCONTR = " + contr +
          " AND DATAINICIAL = (SELECT MAX(FL.DATATRANSF) FROM FUNCLOCAL FL WHERE FL.CODIGOEMPRESA = " + orig +
          " AND FL.CODIGOFUNCCONTR = " + contr + " AND FL.TIPOTRANSF = 1)");
  // Both variants below take these seven values, so a change in their order or number has to suit
  // FuncContrAnt01 as well as FuncContrAntIns1.
  const Variant valores = VarArrayOf(
      {c.EmpDest, c.ContrDest, c.Data, seq, StrToIntDef(Trim(FTipoAdm), 0), c.EmpOrig, c.ContrOrig});
  // PostgreSQL gets the generated statement, which updates a row that already has the key; other
  // databases use the stored insert.
  if (nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL)
    ExecutarSQLDireto(ContrAntUpsert(), valores);
  else
    ExecutarSQLDireto("FuncContrAntIns1", valores);
}

}  // namespace staffdesk
