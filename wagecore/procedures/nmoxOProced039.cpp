/*
 * Works out a termination indemnity from the years between admission and the FGTS option date or
 * 05/10/1988, whichever comes first. It runs for the two termination types when the termination
 * row has its indemnity flag set. The year count becomes the reference and multiplies the base
 * given by GetTotalTipoBase, with a twelfth added. In the other cases the result is not touched
 * before the closing IntegraValorAcrescentar.
 */
#include "wagecore/procedures/nmoxOProced039.h"

#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;

namespace {
constexpr int kFuncDataAdm = 4, kFuncDataOpcaoFGTS = 12;
constexpr int kRescIndenizaOpcao = 16;
std::string Real(double v) { return pl::FloatToStr(v); }
}  // namespace

bool TmoxOProced039::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const int tipo = c.FCodigoTipoCalc;
  if ((tipo == tncfRescisao || tipo == tncfRescisaoCompl) &&
      container_linhas::Bool(c.curRescisao, kRescIndenizaOpcao)) {
    const bool memoria = c.FUtilMemCalc;
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    // Every line goes under the reference's entry and is dropped when the memory is off; a line
    // with text only carries value 0.
    auto linha = [&](const std::string& texto, double valor = 0) {
      if (memoria) m.AddMemCalc(0, texto, valor, 0, m.IdReferencia);
    };
    const pl::TDateTime lei = pl::EncodeDate(1988, 10, 5);
    // Dates lose their time part so that hours cannot shift the comparisons or the year count.
    const pl::TDateTime adm = pl::DateOf(Data(c.FcurFuncionario, kFuncDataAdm));
    const pl::TDateTime opcao = pl::DateOf(Data(c.FcurFuncionario, kFuncDataOpcaoFGTS));
    linha("Data Lei: " + pl::DateToStr(lei));
    linha("Campo Funcionário (Data Opção FGTS) " + pl::DateToStr(opcao));
    linha("Campo Funcionário (Data Admissão) " + pl::DateToStr(adm));
    // Both tests are strict. An admission on 05/10/1988 itself gives nothing, nor does an option
    // made on the admission day or an option date of zero.
    if (adm < lei && opcao > adm) {
      const bool pelaOpcao = opcao < lei;
      const pl::TDateTime limite = pelaOpcao ? opcao : lei;
      const std::string rotulo = pelaOpcao ? "Data Opção FGTS" : "Data Lei";
      const auto anos = pl::TimeStampDiff(pl::tsiYear, adm, limite);
      double ref = static_cast<double>(anos);
      SetResultadoReferencia(ref);
      std::string formulaRef = "Diferença Anos (Data Admissão, " + rotulo + ")";
      std::string calculoRef = std::to_string(anos);
      // The admission anniversary that closes the counted years; what lies between it and the
      // limit is the remainder.
      const pl::TDateTime calculada = pl::TimeStampAdd(pl::tsiYear, anos, adm);
      // A remainder of more than five months counts as one more year.
      if (calculada < limite && pl::TimeStampDiff(pl::tsiMonth, calculada, limite) > 5) {
        linha("Data Calculada: " + pl::DateToStr(calculada));
        linha("Data Admissão: " + pl::DateToStr(adm));
        linha(formulaRef, ref);
        linha("(Data Calculada < " + rotulo + ") e (Diferença Meses (Data Calculada, " + rotulo + ") > 5)");
        linha("Anos", 1);
        formulaRef += " + 1";
        calculoRef += " + 1";
        // The local count must change along with the stored reference, because the value below is
        // computed from the local. Admission on 10/03/1980 and option on 20/11/1985 give 5 years,
        // an anniversary on 10/03/1985 and 8 months over, so 6.
        ref += 1;
        SetResultadoReferencia(ref);
      }
      if (memoria) {
        SetFormulaRefer(formulaRef);
        SetCalculoRefer(calculoRef);
      }
      const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
      SetResultadoBase(base);
      // A base of 1200 and 6 years give 7200 plus 600, or 7800.
      SetResultadoValor(base * ref + base * ref / 12);
      if (memoria) {
        SetFormulaValor("(Bs Calc Vlrs * Referência) + (Bs Calc Vlrs * Referência / 12)");
        SetCalculoValor("(" + Real(base) + " * " + Real(ref) + ") + (" + Real(base) + " * " + Real(ref) +
                        " / 12)");
      }
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced039);
