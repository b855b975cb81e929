/*
 * Recalculates the origin contract's payroll for the month of the transfer and then inserts the
 * result under the destination company and contract. Executar is the entry point and holds both
 * steps in one transaction. RecalcularOrigem has to come first, because the copy is keyed on the
 * origin codes and takes what the recalculation has just produced. The caller fills the four codes
 * and the dates beforehand; the codes are text and are turned into numbers only for the copy.
 */
#include "staffdesk/contractutil/nmoxOTransfFuncCalc.h"

#include "platform/brand/SugerirDataPagamento.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Aviso.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

using namespace pl;

namespace staffdesk {

namespace {

constexpr int kTipoCalcTransferencia = 80;

// Lenient conversion: blanks are trimmed and a text that is no number gives 0 instead of an
// exception.
int Codigo(const std::string& texto) { return StrToIntDef(Trim(texto), 0); }

}  // namespace

void TnmoxOTransfFuncCalc::Executar() {
  TTransacao transacao(nDMConexao(), 1);
  RecalcularOrigem();
  CopiarDestino();
  transacao.Commit();
}

void TnmoxOTransfFuncCalc::RecalcularOrigem() {
  TnAviso aviso;
  TCalculoFolha runner;
  runner.CodigoTipoCalc = tncfNormal;
  runner.Recalcular = true;
  // The run covers the full calendar month, not just the days up to the transfer: for a transfer
  // on 17 March it goes from 1 to 31 March.
  runner.Compet = StartOfTheMonth(DataTransf);
  runner.DataInicial = runner.Compet;
  runner.DataFinal = DateOf(EndOfTheMonth(DataTransf));
  runner.DataPgto = DataPgto;
  runner.Empresas = CodigoEmpresaOrig;
  runner.Funcs = CodigoFuncContrOrig;
  runner.Estabs.clear();
  runner.Organogramas.clear();
  runner.Sindicatos.clear();
  runner.TiposContrs.clear();
  runner.CodigoGrupoProc = 0;
  runner.PossuiComplAdto = true;
  runner.DataPgtoDiret = DataPgtoDiretor;
  runner.MultiCalculo = true;
  runner.CaptionForm = "Transferência Empresa";
  runner.PermitirCancelar = false;
  runner.CodigoConvocacao = 0;
  runner.CodigoTipoCalculoReciboIntermitente = 0;
  runner.SeqReciboIntermitente = 0;
  runner.InformarDataPgtoIndividualInterm = false;
  runner.Simulado = tsNenhum;
  runner.GerenteAviso = &aviso;
  if (ExecutarRunner)
    ExecutarRunner(runner);
  else
    runner.ExecutarCalculo(tiTransfFunc);
  // Notices gathered during the run are shown once it has returned; when the calculation raises,
  // this line is not reached.
  if (!aviso.IsEmpty()) aviso.Listar();
}

void TnmoxOTransfFuncCalc::CopiarDestino() {
  TTransacao transacao(nDMConexao(), 1);
  const TDateTime compet = StartOfTheMonth(DataTransf);
  const TDateTime fim = DateOf(EndOfTheMonth(DataTransf));
  // The destination company is converted strictly: a code that is no number
  // stops the copy.
  const TDateTime pgto = SugerirDataPagamento(StrToInt(Trim(CodigoEmpresaDest)), compet);
  const int empresaDest = Codigo(CodigoEmpresaDest);
  // A suggested date of 0 means no date and is stored as NULL. This date goes to the destination's
  // period, while the contract's row below takes the caller's DataPgto.
  const Variant dataPgto = pgto == 0 ? Variant::Null() : Variant::FromDate(pgto);
  // The period belongs to the company and month, not to one contract, so on PostgreSQL an existing
  // one is kept and not inserted again. On another database the && skips the lookup and the insert
  // runs each time.
  const bool existe =
      nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL &&
      nDMSQLDataSet().PegarTemRegistro("PERIODOCALCULO", "CODIGOEMPRESA",
                                       " CODIGOEMPRESA = " + ValorParaSQL(empresaDest) + " AND CODIGOTIPOCALC = " +
                                           ValorParaSQL(kTipoCalcTransferencia) +
                                           " AND COMPET = " + ValorParaSQL(Variant::FromDate(compet)));
  if (!existe)
    ExecutarSQLDireto("PeriodoCalculoTransfEmpIns",
                      VarArrayOf({empresaDest, kTipoCalcTransferencia, Variant::FromDate(compet),
                                  Variant::FromDate(compet), Variant::FromDate(fim), dataPgto, dataPgto}));
  ExecutarSQLDireto("FucPerCalculoTransfEmpIns",
                    VarArrayOf({empresaDest, Codigo(CodigoFuncContrDest), Variant::FromDate(DataTransf),
                                DataPgto == 0 ? Variant::Null() : Variant::FromDate(DataPgto),
                                Codigo(CodigoEmpresaOrig), Codigo(CodigoFuncContrOrig), kTipoCalcTransferencia}));
  ExecutarSQLDireto("CalculoEventoTransfEmpIns",
                    VarArrayOf({empresaDest, Codigo(CodigoFuncContrDest), Codigo(CodigoEmpresaOrig),
                                Codigo(CodigoFuncContrOrig), kTipoCalcTransferencia}));
  transacao.Commit();
}

}  // namespace staffdesk
