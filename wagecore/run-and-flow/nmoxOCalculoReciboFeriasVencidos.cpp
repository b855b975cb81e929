// Overdue vacation receipts of a termination run, calculated again after the
// employee loop as vacation receipts and then adjusted so that their event
// values add up to the termination's. Runs of other kinds only advance the
// progress.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ui/Progresso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/results/nmoxORemocaoFeriasRescisao.h"
#include "wagecore/results/nmoxORemocaoIntermitente.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Columns of curPeriodoAquiVencido.
enum : int { pvEmpresa = 0, pvContrato = 1, pvDataInicial = 2, pvDataInicialFerias = 3, pvDiasFerias = 4 };
// Date column of the termination cursor (stored statement Rescisao01).
constexpr int kRescData = 8;

// Dates are kept without time of day. DiasFerias is added straight to a date, one unit being one
// day.
struct TReciboVencido {
  pl::TDateTime DataInicial = 0;
  pl::TDateTime DataInicialFerias = 0;
  double DiasFerias = 0;
};

// The overdue receipts of one employee, in the cursor's order (acquisition
// period start).
std::vector<TReciboVencido> RecibosDoFuncionario(pl::TnClientDataSet* ds, int empresa, int contrato) {
  std::vector<TReciboVencido> r;
  if (ds == nullptr || !ds->Active()) return r;
  // Walks the whole cursor and leaves it at its end. The rows are copied out, so the caller can
  // loop over the receipts several times whatever happens to the cursor meanwhile.
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (ds->Fields(pvEmpresa)->AsInteger() != empresa || ds->Fields(pvContrato)->AsInteger() != contrato)
      continue;
    r.push_back({pl::DateOf(ds->Fields(pvDataInicial)->AsDateTime()),
                 pl::DateOf(ds->Fields(pvDataInicialFerias)->AsDateTime()),
                 ds->Fields(pvDiasFerias)->IsNull() ? 0.0 : ds->Fields(pvDiasFerias)->AsFloat()});
  }
  return r;
}

// The time of day is cut off so that the value can match the date columns that form a receipt's
// key.
pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// A receipt's failure in the clerk's words: the receipt (its acquisition
// period) of which contract's termination; a database failure without its
// statement.
std::string FalhaDoRecibo(int empresa, int contrato, const TReciboVencido* recibo, const std::exception& e) {
  // A null receipt means the failure belongs to no single one, and the text then names only the
  // contract and the company.
  const std::string oque =
      "o recibo de férias vencidas" +
      (recibo != nullptr
           ? " do período aquisitivo de " + pl::FormatDateTime("dd/mm/yyyy", recibo->DataInicial)
           : std::string()) +
      " da rescisão do contrato " + std::to_string(contrato) + " da empresa " + std::to_string(empresa);
  const std::string mensagem = e.what();
  // The type alone is not enough: an error caught and thrown again as a plain exception keeps only
  // its text, so a statement or the engine's detail mark inside the message also counts as a
  // database failure.
  if (dynamic_cast<const pl::EDatabaseError*>(&e) != nullptr || pl::TemComandoSQL(mensagem) ||
      mensagem.find("\nDetalhe do motor: ") != std::string::npos)
    return pl::FraseErroBanco("Erro do banco de dados ao recalcular " + oque, mensagem);
  return "Falha ao recalcular " + oque + ": " + mensagem;
}

// The values go by position: the new end date first, then the four that identify the receipt. A
// statement passed here must name its parameters in that order.
void AlterarDataFinalFerias(const char* sql, const TReciboVencido& r, int empresa, int contrato,
                            pl::TDateTime fim) {
  pl::ExecutarSQLDireto(
      sql, pl::VarArrayOf({Data(fim), empresa, contrato, Data(r.DataInicial), Data(r.DataInicialFerias)}));
}

// Takes no date, since the statement itself derives the end date from the row's own start date.
void RetornarDataFinalFerias(const char* sql, const TReciboVencido& r, int empresa, int contrato) {
  pl::ExecutarSQLDireto(sql,
                        pl::VarArrayOf({empresa, contrato, Data(r.DataInicial), Data(r.DataInicialFerias)}));
}

// A receipt's acquisition year is complete before the dismissal.
bool PeriodoVencidoNaDemissao(pl::TDateTime inicioPerAquis, pl::TDateTime dataDemissao) {
  // The year's last day must come before the dismissal. A period started on 10/03/2022 ends on
  // 09/03/2023: a dismissal on 09/03/2023 gives false, one on 10/03/2023 gives true.
  return pl::IncYear(pl::DateOf(inicioPerAquis) - 1) < pl::DateOf(dataDemissao);
}

// Text placed right after NUMERIC in both the sum and the update of AjusteFeriasVencidas, so the
// two work with the same precision. Having no connection counts as not being PostgreSQL.
std::string Precisao() {
  const pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL ? "(16,2)" : "(14,2)";
}

}  // namespace

void TmoxOCalculo::DeletarDadosFeriasVencidas() {
  // The terminations the run calculated, of its employee cursor; those the
  // loop left as they were keep their receipts.
  std::vector<int> contratos;
  // Only one company is handled: cursor rows of another company are passed over below.
  const int empresa = EmpresaUnicaRemocao(FContainer->FEmpresas);
  if (pl::TnClientDataSet* func = FContainer->FcurFuncionario.get(); func != nullptr && func->Active())
    for (func->First(); !func->Eof(); func->Next()) {
      const int contrato = func->Fields(2)->AsInteger();
      // A contract may come in more than one cursor row; it is listed once.
      if (func->Fields(1)->AsInteger() == empresa && !ContratoNaoGravado(empresa, contrato) &&
          std::find(contratos.begin(), contratos.end(), contrato) == contratos.end())
        contratos.push_back(contrato);
    }
  ::DeletarDadosFeriasVencidas(*FContainer, contratos);
}

// True when either failure set holds the contract. The removal of receipts, their recalculation
// and the removal of provision rows without a period all ask here, so they leave out the same
// contracts.
bool TmoxOCalculo::ContratoNaoGravado(int empresa, int contrato) const {
  return FContratosComFalha.count({empresa, contrato}) != 0 ||
         FContratosComFalhaDeDados.count({empresa, contrato}) != 0;
}

// Works inside one transaction for all contracts: a failure in any of them undoes the receipts of
// the others too. For each contract the receipts get a provisional end date, are calculated one by
// one, are adjusted to the termination and then lose that end date.
void TmoxOCalculo::RecalculoReciboFeriasVencidos() {
  TCalculoContainer& c = *FContainer;
  if (c.FSimulado >= 1 && c.FSimulado <= 6) return;
  // Comes before the test of the calculation type, so that runs of other kinds also advance the
  // total; simulated runs 1 to 6 do not even do that.
  IncrementarBarraProgressoTotal();
  if (c.FCodigoTipoCalc != tncfRescisao) return;

  pl::TnDMConexao* con = pl::nDMConexao();
  if (con != nullptr) con->StartTransaction(1);
  const pl::TDateTime horaComeco = FHoraComeco;
  FHoraComeco = pl::Now();
  pl::TnClientDataSet* func = c.FcurFuncionario.get();
  if (FProgresso)
    FProgresso->ConfigurarProgressoParcial(func != nullptr ? func->RecordCount() : 0,
                                           "Recalculo dos Recibos de Férias Vencidas");
  // The recalculation goes through the same container and precalculation as the run, so the values
  // it disturbs are kept here and put back by restaurar.
  const bool calculandoReciboFeriasResc = c.FCalculandoReciboFeriasResc;
  const bool utilMemCalc = c.FUtilMemCalc;
  const std::int32_t horasSaldo = c.FPreCalculo ? c.FPreCalculo->FHorasSaldoDeSalario : 0;
  const std::int32_t horasFeriasSaldo = c.FPreCalculo ? c.FPreCalculo->FHorasFeriasSaldoSalario : 0;
  c.FCalculandoReciboFeriasResc = true;
  c.SetUtilMemCalc(false);

  // Called after success and from both handlers below. The receipt flag is simply turned off,
  // while the others return to the values saved above. The time message is added here, so an
  // interrupted step reports its time as well.
  auto restaurar = [&] {
    c.FReciboFeriasRescisao = false;
    c.SetUtilMemCalc(utilMemCalc);
    if (c.FPreCalculo) {
      c.FPreCalculo->FHorasSaldoDeSalario = horasSaldo;
      c.FPreCalculo->FHorasFeriasSaldoSalario = horasFeriasSaldo;
    }
    c.FCalculandoReciboFeriasResc = calculandoReciboFeriasResc;
    FHoraComeco = horaComeco;
    AdicionarMensagemTempo(FMensagemTempo + "\r\n" + FResumoTempo);
  };

  try {
    // The old receipt data must go before any receipt is calculated again; done later, it would
    // take the new results away.
    DeletarDadosFeriasVencidas();
    c.FReciboFeriasRescisao = true;
    // The removal above has walked this same cursor to its end, so it must be rewound.
    if (func != nullptr) func->First();
    while (func != nullptr && !func->Eof()) {
      AtualizarTempo("Recalculo Recibo Férias Vencidas: ");
      // Kept because each receipt borrows these two dates while its cursor is opened.
      const pl::TDateTime dataInicial = c.FDataInicial;
      const pl::TDateTime dataFinal = c.FDataFinal;
      const int empresa = func->Fields(1)->AsInteger();
      const int contrato = func->Fields(2)->AsInteger();
      // A termination the loop did not record keeps its receipts as they were.
      if (ContratoNaoGravado(empresa, contrato)) {
        // The row must advance before the continue, or the loop would stay on this contract for
        // ever.
        func->Next();
        continue;
      }
      // AjusteFeriasVencidas takes no arguments and reads company and contract from the container,
      // so both must be set before it is called.
      c.FCodigoEmpresa = empresa;
      c.setCodigoFuncContr(contrato);
      const std::vector<TReciboVencido> recibos =
          RecibosDoFuncionario(c.curPeriodoAquiVencido.get(), empresa, contrato);
      // The receipt in hand, named with the contract by a failure.
      const TReciboVencido* emCurso = nullptr;
      try {
        // Each receipt ends, for now, its days after the termination date.
        pl::TDateTime dataRescisao = 0;
        // With no termination row the date stays 0 and the end dates are not touched. Otherwise a
        // termination on 10/05 with 30 days of vacation gives 09/06.
        if (c.curRescisao &&
            c.curRescisao->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({empresa, contrato})))
          dataRescisao = pl::DateOf(c.curRescisao->Fields(kRescData)->AsDateTime());
        if (dataRescisao > 0)
          for (const TReciboVencido& r : recibos)
            AlterarDataFinalFerias(
                "update RECIBOFERIAS set DATAFINALFERIAS = :pDATAFINALFERIAS where CODIGOEMPRESA = "
                ":pCodigoEmpresa and "
                "CodigoFuncContr = :pCodigoFuncContr and DATAINICIAL = :pDATAINICIAL and DATAINICIALFERIAS = "
                ":pDATAINICIALFERIAS",
                r, empresa, contrato, dataRescisao + r.DiasFerias);

        // Summed before the first receipt is processed, so that each calculation sees the
        // contract's full total: two complete periods of 30 and 12 days give 42. A receipt whose
        // period was not complete at the dismissal adds nothing here but is still calculated
        // below.
        c.FDiasFeriasVencidasRescisao = 0;
        for (const TReciboVencido& r : recibos)
          if (PeriodoVencidoNaDemissao(r.DataInicial, c.FDataDemFunc))
            c.FDiasFeriasVencidasRescisao += r.DiasFerias;

        for (const TReciboVencido& r : recibos) {
          emCurso = &r;
          // The container is pointed at this receipt's period and vacation dates just for
          // SQLReciboFerias to open the receipt's cursor.
          c.FDataInicioPerAquis = r.DataInicial;
          c.FDataInicial = r.DataInicialFerias;
          c.FDataFinal = r.DataInicialFerias + r.DiasFerias;
          SQLReciboFerias();
          if (c.curReciboFerias) {
            // Dates alone could let in receipts of other employees, so the cursor is narrowed to
            // this contract and then placed on its first row.
            c.curReciboFerias->SetFilter("CODIGOEMPRESA = " + std::to_string(empresa) +
                                         " and CODIGOFUNCCONTR = " + std::to_string(contrato));
            c.curReciboFerias->SetFiltered(true);
            c.curReciboFerias->First();
          }
          // The run's own dates must be back before the employee is processed; otherwise the
          // calculation would take the vacation's dates for those of the run.
          c.FDataInicial = dataInicial;
          c.FDataFinal = dataFinal;
          ProcessarFuncionario();
        }
        // From here on a failure concerns the contract as a whole and must not be blamed on the
        // last receipt.
        emCurso = nullptr;

        AtualizarProgresso();
        // Needs the events of all the contract's receipts already recorded, since it compares
        // their sum with the termination's value.
        AjusteFeriasVencidas();
        // The end date set earlier served only the calculation; each receipt goes back to ending
        // on its start date.
        for (const TReciboVencido& r : recibos)
          RetornarDataFinalFerias(
              "update RECIBOFERIAS set DATAFINALFERIAS = DataInicialFerias where CODIGOEMPRESA = "
              ":pCodigoEmpresa and "
              "CodigoFuncContr = :pCodigoFuncContr and DATAINICIAL = :pDATAINICIAL and DATAINICIALFERIAS = "
              ":pDATAINICIALFERIAS",
              r, empresa, contrato);
      } catch (const pl::EAbort&) {
        // Passed on unchanged, so that the outer handler still sees a stop and not a failure with
        // a receipt's text.
        throw;
      } catch (const std::exception& e) {
        throw pl::Exception(FalhaDoRecibo(empresa, contrato, emCurso, e));
      }
      func->Next();
    }
  } catch (const pl::EAbort&) {
    // A stop is no failure of the step: the caller undoes it as one.
    try {
      // An error while restoring is swallowed: the rollback must still run, and the stop must
      // reach the caller as it came.
      restaurar();
    } catch (...) {
    }
    if (con != nullptr) con->RollBack(1);
    throw;
  } catch (const std::exception& e) {
    const std::string mensagem = e.what();
    try {
      // As above, an error in restoring must neither prevent the rollback nor replace the original
      // message.
      restaurar();
    } catch (...) {
    }
    if (con != nullptr) con->RollBack(1);
    throw pl::Exception("Ocorreu um erro no Recalculo Recibo Férias Vencidas : " + mensagem);
  }
  restaurar();
  if (con != nullptr) con->Commit(1);
}

// The termination's value of each event minus the receipts' sum of it goes
// to the latest overdue receipt that holds the event under that sequence.
void TmoxOCalculo::AjusteFeriasVencidas() {
  TCalculoContainer& c = *FContainer;
  const int empresa = c.FCodigoEmpresa;
  const int contrato = c.FCodigoFuncContr;
  const std::vector<TReciboVencido> recibos =
      RecibosDoFuncionario(c.curPeriodoAquiVencido.get(), empresa, contrato);
  // Also protects the uses of the last receipt below, which need at least one.
  if (recibos.empty()) return;
  const std::string precisao = Precisao();

  // Adds up each event and sequence over the receipts whose vacation starts on the same day as the
  // latest one's, whatever their acquisition period.
  auto feriasEvento = ExecutarSQL(
      "select E.CodigoEvento, E.SeqReciboFerias, CAST(Sum(E.ValorEvento) AS NUMERIC" + precisao +
          ") ValorEvento from FERIASEVENTO E join RECIBOFERIAS R on R.CODIGOEMPRESA = E.CODIGOEMPRESA and "
          "R.CodigoFuncContr = E.CodigoFuncContr and R.DATAINICIAL = E.DATAINICIAL and R.DATAINICIALFERIAS = "
          "E.DATAINICIALFERIAS where E.CODIGOEMPRESA = :pCodigoEmpresa and R.CodigoFuncContr = "
          ":pCodigoFuncContr "
          "and R.DATAINICIALFERIAS = :pDataInicialFerias group by E.CodigoEvento, E.SeqReciboFerias",
      "FeriasEvento", pl::VarArrayOf({empresa, contrato, Data(recibos.back().DataInicialFerias)}), true,
      false);
  auto rescisaoEvento = ExecutarSQL(
      "select RE.CodigoEvento, RE.ValorEvento from RESCISAOEVENTO RE join RESCISAO R on R.CODIGOEMPRESA = "
      "RE.CODIGOEMPRESA and R.CodigoFuncContr = RE.CodigoFuncContr AND R.COMPLEMENTAR = RE.COMPLEMENTAR "
      "where "
      "R.CODIGOEMPRESA = :pCodigoEmpresa and R.CodigoFuncContr = :pCodigoFuncContr  and R.TipoRescisao = 1  "
      "order "
      "by 1",
      "RescisaoEvento", pl::VarArrayOf({empresa, contrato}), true, false);

  // The difference is added to the stored value rather than replacing it, so the receipt keeps its
  // own share and takes only what is lacking or in excess.
  const std::string atualizar =
      "update FERIASEVENTO set VALOREVENTO = VALOREVENTO + CAST(:pVALOREVENTO AS NUMERIC" + precisao +
      ") where CODIGOEMPRESA = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DATAINICIAL = "
      ":pDATAINICIAL and DATAINICIALFERIAS = :pDATAINICIALFERIAS and SeqReciboFerias = :pSeqReciboFerias and "
      "CODIGOEVENTO = :pCODIGOEVENTO";
  // The receipts come in order of acquisition period, so the last index is the latest one.
  std::size_t atual = recibos.size() - 1;
  for (feriasEvento->First(); !feriasEvento->Eof(); feriasEvento->Next()) {
    const int evento = feriasEvento->Fields(0)->AsInteger();
    // An event the termination does not have keeps its receipt values.
    if (!rescisaoEvento->Locate("CODIGOEVENTO", pl::Variant(evento))) continue;
    // With 1000.00 in the termination and three receipts of 333.33, the sum is 999.99 and 0.01
    // goes to one receipt. A sum above the termination gives a negative difference, which lowers
    // that receipt.
    const double diferenca = pl::RoundOrTruncateValor(
        rescisaoEvento->Fields(1)->AsFloat() - feriasEvento->Fields(2)->AsFloat(), 2, pl::taArredondar);
    const int seq = feriasEvento->Fields(1)->AsInteger();
    // The number of rows updated tells whether the receipt holds the event. With three receipts
    // and an event found only in the first, indexes 2 and 1 change no row and index 0 takes the
    // difference.
    for (;;) {
      const TReciboVencido& r = recibos[atual];
      const std::int64_t linhas =
          pl::ExecutarSQLDireto(atualizar, pl::VarArrayOf({diferenca, empresa, contrato, Data(r.DataInicial),
                                                           Data(r.DataInicialFerias), seq, evento}));
      // At index 0 the search ends even when no row was changed, which keeps the loop finite.
      if (linhas == 0 && atual > 0) {
        --atual;
        continue;
      }
      // The next event starts again from the latest receipt, not from where this one was found.
      atual = recibos.size() - 1;
      break;
    }
  }
}
