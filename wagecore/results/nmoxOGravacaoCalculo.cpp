/*
 * Decides how one employee's results are recorded, prepares event 5043 for it and turns INSS
 * bracket lines into calculation-memory rows. The choices read flags and the calculation type from
 * the container. Memory rows are only collected in a block that the caller owns and later flushes,
 * and their keys come from a reserve that spares trips to the database generator. The column text
 * and the column enum describe the same row and have to change together.
 */
#include "wagecore/results/nmoxOGravacaoCalculo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

bool Entre(int valor, std::initializer_list<int> valores) {
  return std::find(valores.begin(), valores.end(), valor) != valores.end();
}

}  // namespace

// The two flags are tested before the type because they mark a calculation running inside another:
// a vacation receipt calculated during a termination is recorded as Ferias although the type code
// may still say termination. Types with no branch of their own fall to Normal.
TnGravacaoCalculo EscolherGravacao(const TCalculoContainer& c) {
  if (c.FCalculandoReciboFeriasResc) return TnGravacaoCalculo::Ferias;
  if (c.FCalculandoResilicao) return TnGravacaoCalculo::Resilicao;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo == tncfIntermitenteMensal) return TnGravacaoCalculo::Intermitente;
  if (tipo == tncfFerias || tipo == tncfFeriasColet) return TnGravacaoCalculo::Ferias;
  if (tipo == tncfRescisao || tipo == tncfRescisaoCompl) return TnGravacaoCalculo::Rescisao;
  return TnGravacaoCalculo::Normal;
}

bool NaoGravaMultiploVinculo(const TCalculoContainer& c) {
  if (!c.FTemMultiploVinculo) return false;
  if (!c.FCalculandoMultiploVinculo) return true;
  // The company's code is looked up in the selection text as it stands.
  return c.FCodigoTipoCalc == tncfFolhaDissidioColet &&
         c.FEmpresas.find(std::to_string(c.FCodigoEmpresa)) == std::string::npos;
}

// The flags are indexed from zero, so a March competence sets position 2 and converts to 4.
std::vector<std::uint16_t> PegarCompetAvo(pl::TDateTime compet) {
  std::vector<std::uint16_t> flags(12, 0);
  const int mes = pl::MonthOf(compet);
  if (mes >= 1 && mes <= 12) flags[mes - 1] = 1;
  return flags;
}

// Conversion of the month flags; a bit per month.
double ConverterCompetParaAvosEmDouble(const std::vector<std::uint16_t>& flags) {
  // January to March give 1 + 2 + 4 = 7, and a full year gives 4095. A flag counts once whatever
  // its nonzero value, and entries past the twelfth are ignored.
  double total = 0;
  for (std::size_t i = 0; i < flags.size() && i < 12; ++i)
    if (flags[i] != 0) total += std::ldexp(1.0, static_cast<int>(i));
  return total;
}

// Check of the Verde-Amarelo contract categories.
bool EhContratoVerdeAmarelo(int categoriaeSocial) { return categoriaeSocial == 107 || categoriaeSocial == 108; }

void AjustarEvento5043(TCalculoContainer& c, TnIntegrando integrando, int categoriaeSocial) {
  const int tipo = c.FCodigoTipoCalc;
  // Without processes only tncfDecTerSal goes on; with them, the types in the next test do.
  if (!c.FCalculoComProcessos && tipo != tncfDecTerSal) return;
  if (!Entre(tipo, {tncfNormal, tncfDecTerSal, tncfDecTerSalMesDif, tncfRescisao, tncfRescisaoCompl})) return;
  if (integrando != tiNenhum) return;
  TDadosEvento* evento = nullptr;
  // An event that is absent or has no positive value keeps its reference and base as they are.
  if (!c.EncontrarEvento(5043, evento, false) || evento == nullptr || !(evento->Valor > 0)) return;
  ReconstruirAvos5043(c, *evento, categoriaeSocial);
}

// The single twelfth of the last branch is only for Verde-Amarelo contracts in types outside the
// list; other contracts take the accumulated twelfths in whatever type. Reference holds the count
// of twelfths and Base the months as bits, so the two are set together.
void ReconstruirAvos5043(TCalculoContainer& c, TDadosEvento& evento, int categoriaeSocial) {
  const int tipo = c.FCodigoTipoCalc;
  if (!EhContratoVerdeAmarelo(categoriaeSocial) ||
      Entre(tipo, {tncfDecTerAdiant, tncfDecTerSal, tncfDecTerSalMesDif, tncfRescisao, tncfRescisaoCompl})) {
    // These extra twelfths count only when positive and when the container says they enter the
    // INSS calculation. With FAvos13 = 7, FAvos13LicMat = 1 and one accepted app twelfth, the
    // reference is 9.
    const int app = c.FAvos13APP > 0 && c.GetConsiderarAPPCalcINSS() ? c.FAvos13APP : 0;
    const int api = c.FAvos13API > 0 && c.GetConsiderarAPICalcINSS() ? c.FAvos13API : 0;
    evento.Referencia = static_cast<double>(c.FAvos13 + c.FAvos13LicMat + app + api);
    evento.Base = ConverterCompetParaAvosEmDouble(c.FCompetenciaAvos13);
  } else {
    // One twelfth for the competence's month alone: in May the reference is 1 and the base 16.
    evento.Referencia = 1.0;
    evento.Base = ConverterCompetParaAvosEmDouble(PegarCompetAvo(c.FCompet));
  }
}

void GravarBlocoCommandInsert(pl::TCommandInsert& bloco, pl::TnDMConexao* con) {
  // No timed commit here: it would split an employee's rows between two
  // transactions; the flow commits between employees. The rows go as one
  // prepared statement and are dropped also when one fails; inside the
  // recording's deferral they go with the employee's other rows.
  bloco.Executar(con, true);
}

// Rows are bound by position, so this order must match ColMemoria exactly; a column added here
// needs its enumerator at the same place.
const char* const kColunasMemoriaCalculo =
    "CodigoEmpresa, CodigoFuncContr, Seq, CodigoPerCalculo, CodigoTipoCalc, SeqReciboIntermitente, DataInicial, "
    "DataInicialFerias, SeqReciboFerias, Complementar, ResilicaoSeq, CodigoConvocacao, Compet, CodigoEvento, "
    "CodigoProfTipoAula, IDEvento, ValorEvento, DescFormula";

namespace {
// mcTotal must stay last: it is the number of columns and sizes each row.
enum ColMemoria {
  mcEmpresa, mcFuncContr, mcSeq, mcPerCalculo, mcTipoCalc, mcSeqReciboIntermitente, mcDataInicial,
  mcDataInicialFerias, mcSeqReciboFerias, mcComplementar, mcResilicaoSeq, mcConvocacao, mcCompet, mcEvento,
  mcProfTipoAula, mcIDEvento, mcValorEvento, mcDescFormula, mcTotal
};
}  // namespace

TnReservaSequencia::TnReservaSequencia(std::string sequencia, int bloco)
    : sequencia_(std::move(sequencia)), bloco_(std::max(bloco, 1)) {}

// Values already in hand are still handed out; the new size counts from the next trip. Anything
// below 1 becomes 1.
void TnReservaSequencia::SetBloco(int bloco) { bloco_ = std::max(bloco, 1); }

// With ultimo_ one below proximo_ the count of values left is 0, so the next call has to make a
// trip.
void TnReservaSequencia::Descartar() noexcept {
  con_ = nullptr;
  proximo_ = 0;
  ultimo_ = -1;
}

std::int64_t TnReservaSequencia::Proximo(pl::TnDMConexao* con, int qtd) {
  qtd = std::max(qtd, 1);
  // A null connection is resolved to the default one before comparing, so passing null and passing
  // the default connection share the same block.
  const pl::TnDMConexao* conexao = con != nullptr ? con : pl::nDMConexao();
  // A request is never split over two blocks, since its values must be consecutive. If 2 values
  // are left and 3 are asked for, those 2 are abandoned and a new block is taken.
  if (conexao != con_ || ultimo_ - proximo_ + 1 < qtd) {
    const int pedir = std::max(qtd, bloco_);
    // The generator returns the last value of the range. With a block of 100 and a return of 600,
    // the range is 501 to 600; a call for 3 then returns 501 and leaves 504 as the next. The
    // members change only after this call, so an exception here leaves the previous block intact.
    const std::int64_t ultimo = pl::PegarProximaSequence(sequencia_, pedir, con);
    con_ = conexao;
    proximo_ = ultimo - pedir + 1;
    ultimo_ = ultimo;
  }
  const std::int64_t primeiro = proximo_;
  proximo_ += qtd;
  return primeiro;
}

void GravarMemoriaCalculo(TCalculoContainer& c, pl::TCommandInsert& bloco, int codigoEvento,
                          int codigoProfTipoAula, pl::TnDMConexao* con, TnReservaSequencia* reserva) {
  if (c.FSimulado != tsNenhum || c.FCalculandoProvisao) return;
  // One row buffer serves all the event's lines. Columns that do not apply stay null, and none
  // goes stale between lines because the type that selects the branch does not change in the loop.
  std::vector<pl::Variant> linha(mcTotal, pl::Variant::Null());
  const auto lista = c.FListaFaixaINSS.find(codigoEvento);
  if (lista == c.FListaFaixaINSS.end()) return;
  const int tipo = c.FCodigoTipoCalc;
  if (lista->second.empty()) return;
  // The event's lines take consecutive numbers: from the run's block, or
  // from one trip to the generator.
  const auto qtd = static_cast<long long>(lista->second.size());
  // Without a reserve the start is worked back from the last value: 3 lines and a return of 120
  // give 118, 119 and 120.
  long long seq =
      reserva != nullptr
          ? static_cast<long long>(reserva->Proximo(con, static_cast<int>(qtd)))
          : static_cast<long long>(pl::PegarProximaSequence("GEN_SEQMEMORIACALCULO", static_cast<int>(qtd), con)) -
                qtd + 1;
  for (const TDadosFaixaINSS& faixa : lista->second) {
    linha[mcEmpresa] = c.FCodigoEmpresa;
    linha[mcFuncContr] = c.FCodigoFuncContr;
    linha[mcSeq] = seq++;
    linha[mcEvento] = codigoEvento;
    linha[mcTipoCalc] = tipo;
    linha[mcCompet] = pl::Variant::FromDate(pl::DateOf(c.FCompet));
    linha[mcValorEvento] = faixa.Valor;
    linha[mcIDEvento] = faixa.IDEvento;
    linha[mcDescFormula] = faixa.DescrReferencia;
    // Each kind of calculation fills only the key columns that identify its own result; the period
    // code is written just for the kinds that have no receipt or termination key.
    if (tipo == tncfFerias || tipo == tncfFeriasColet) {
      const auto& rf = *c.curReciboFerias;
      linha[mcDataInicial] = pl::Variant::FromDate(pl::DateOf(rf.FieldByName("DataInicial")->AsDateTime()));
      linha[mcDataInicialFerias] =
          pl::Variant::FromDate(pl::DateOf(rf.FieldByName("DataInicialFerias")->AsDateTime()));
      linha[mcSeqReciboFerias] = rf.FieldByName("SeqReciboFerias")->AsInteger();
    } else if (tipo == tncfRescisao || tipo == tncfRescisaoCompl) {
      linha[mcComplementar] = static_cast<int>(c.FRescisaoComplementar);
    } else if (tipo >= tncfIntermitenteMensal && tipo <= tncfIntermitenteAdiant) {
      // Has to follow the general assignments above, because the receipt's own type code replaces
      // the run's.
      linha[mcConvocacao] = MapReciboIntermitente->CodigoConvocacao->AsInteger();
      linha[mcTipoCalc] = MapReciboIntermitente->CodigoTipoCalc->AsInteger();
      linha[mcSeqReciboIntermitente] = MapReciboIntermitente->SeqReciboIntermitente->AsInteger();
    } else {
      linha[mcPerCalculo] = c.FCodigoPerCalc;
    }
    // Stands outside the chain because the flag is independent of the type: the row keeps its
    // type's key and gets this sequence as well.
    if (c.FCalculandoResilicao) linha[mcResilicaoSeq] = static_cast<int>(c.FRescisaoComplementar);
    if (c.FUtilCalcProf && codigoProfTipoAula > 0) linha[mcProfTipoAula] = codigoProfTipoAula;
    bloco.AddValues(linha);
  }
}
