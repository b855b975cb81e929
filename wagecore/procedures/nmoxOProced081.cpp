/*
 * Settles, for one tax event, the choices that depend on its structure code and on the calculation
 * type. The amounts gathered per event live in member fields shared with the look-ups, so they
 * have to be zeroed before any gathering starts. Prefixes of the structure code then select the
 * codes searched for in earlier calculations and the accumulator used for apportionment. The
 * calculation type decides where the original payment date is read.
 */
#include "wagecore/procedures/nmoxOProced081.h"

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/ClassRegistry.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/nmoxOProced081Apoio.h"

using namespace proced081;

namespace {
// Columns of the termination events.
constexpr int kReDataPgtoResc = 10;
// Calculation periods: payment date of the complemented period.
constexpr int kPcDataPgtoOriginal = 12;
}  // namespace

TmoxOProced081::TmoxOProced081() = default;
TmoxOProced081::~TmoxOProced081() = default;

// CarregarAdtoFerias adds to its fields with +=, so without this reset a second event would start
// from the first one's totals. FBaseSeqAntFerias is not cleared here;
// BuscarBaseIRRFSeqAntCalcFerias zeroes it itself.
void TmoxOProced081::ZerarAcumulados() {
  FUltimaBaseCalcNoMes = 0;
  FBaseOutrosNoMesAposMensal = 0;
  FBaseOutrosNoMesAntesMensal = 0;
  FBaseComplAntMesmaCompet = 0;
  FValorINSSPagoComplDissidio = 0;
  FBaseOriginalNoMes = 0;
  FBaseAdtoNoMes = 0;
  FBaseOriginalForaMes = 0;
  FVlrINSSNormalPagoPeridoCalculo = 0;
  FBaseIRRFRescisaoNormal = 0;
  FBaseOriginalNoMesRescisaoCompl = 0;
  FValorOriginalNoMesRescisaoCompl = 0;
  FValorAdtoFerias = 0;
  FBaseAdtoFerias = 0;
  FBaseOutro = 0;
  FBaseOutroContr = 0;
}

// Must run before PegarBaseIRRFDataPgtoDentroCompet, which uses FEstrutOutro as its search key.
// FEstrutVale is set for 98.03.01 alone.
void TmoxOProced081::SetaEstruturaOutro() {
  const std::string e = GetEstruturaEvento();
  if (e.rfind("98.03.01", 0) == 0) {
    FEstrutOutro = "99.02.01.03.013";
    FEstrutVale = "99.02.01.03.028";
  } else if (e.rfind("98.03.02", 0) == 0 || e.rfind("98.03.04", 0) == 0) {
    FEstrutOutro = "99.02.01.03.014";
  } else if (e.rfind("98.03.03", 0) == 0) {
    FEstrutOutro = "99.02.01.03.015";
  } else if (e.rfind("98.03.06", 0) == 0) {
    FEstrutOutro = "99.02.01.03.016";
  }
}

pl::TDateTime TmoxOProced081::PegarDataPgtoOriginal() {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc == tncfRescisaoCompl) {
    if (Aberto(c.curRescisaoEvento) && !c.curRescisaoEvento->IsEmpty()) {
      // Moves the shared cursor to its first row, whose payment date stands for the whole
      // termination.
      c.curRescisaoEvento->First();
      return Data(c.curRescisaoEvento, kReDataPgtoResc);
    }
    return c.FDataPgto;
  }
  if (c.FCodigoTipoCalc == tncfFolhaComplAgrup) return Data(c.FcurPeriodoCalculo, kPcDataPgtoOriginal);
  return c.FDataPgto;
}

// ---- Apportionment and vacation proportioning -------------------------------

bool TmoxOProced081::AcumuladorRateio(const std::string& e, int& acum, bool& flag) {
  auto eh = [&](const char* s) { return e.rfind(s, 0) == 0; };
  // Cleared up front because 98.03.05 alone raises it. When the result is false, acum keeps the
  // caller's value.
  flag = false;
  if (eh("98.03.01") || eh("96.01.03"))
    acum = 12014;
  else if (eh("98.03.03") || eh("96.01.04"))
    acum = 12015;
  else if (eh("98.03.06") || eh("98.03.08"))
    acum = 12025;
  else if (eh("98.03.04"))
    acum = 12016;
  else if (eh("98.03.05")) {
    acum = 12017;
    flag = true;
  } else if (eh("98.03.02"))
    acum = 12018;
  else
    return false;
  return true;
}

void TmoxOProced081::CalcularRateio(int ACodigoEvento) {
  int acum = 0;
  bool flag = false;
  // A structure without an accumulator leaves here, so the base class's apportionment is skipped
  // as well.
  if (!AcumuladorRateio(GetEstruturaEvento(), acum, flag)) return;
  GerarRateio(ACodigoEvento, acum, flag);
  TmoxOProcedBaseImpostos::CalcularRateio(ACodigoEvento);
}

TTipoPropFerias TmoxOProced081::GetPropBaseFerias() { return tpfSempre; }
TTipoPropFerias TmoxOProced081::GetPropRefernciaFerias() { return tpfFerias; }

// ---- Memory lines -----------------------------------------------------------

int TmoxOProced081::MemLinha(const std::string& ATexto, double AValor, int AOperacao) {
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  return m.AddMemCalc(0, ATexto, AValor, AOperacao, m.IdBase, 1, 1, 1);
}

PL_REGISTER_CLASS(TmoxOProced081);
