/*
 * Prices a union award for years of service and keeps it only when an anniversary of the counting
 * date falls inside the calculated period. A zero mode in the union row skips both the pricing and
 * the date test. Otherwise the value is worked out first, and the anniversary then decides whether
 * the event is recorded or its results are cleared. Either way the method ends in
 * IntegraValorAcrescentar.
 */
#include "wagecore/procedures/nmoxOProced062.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;

namespace {
constexpr int kSindCodigo = 0;
constexpr int kSindModoContagem = 85;
constexpr int kSindAnosPremio = 86;
constexpr int kFuncAdmissao = 4;
constexpr int kEvValorCalculo = 6;
}  // namespace

bool TmoxOProced062::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const int modo = Int(c.curSindicato, kSindModoContagem);
  if (modo != 0) {
    const bool memoria = c.FUtilMemCalc;
    // Three sources in falling priority: the value bases, then hour values times a reference in
    // minutes, then hour values times the event's ValorCalculo. With base 20 and reference 90 the
    // second gives 20 * 90 / 60 = 30. Base and reference results are set only when the first
    // source is not positive.
    double valor = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    if (valor <= 0) {
      const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
      const double ref = GetTotalTipoBase(ACodigoEvento, 0, tbReferencias);
      SetResultadoBase(base);
      SetResultadoReferencia(ref);
      valor = pl::Dividir(base * ref, 60);
      if (valor <= 0) {
        const double vc = Num(c.FcurEvento, kEvValorCalculo);
        valor = base * vc;
        if (memoria) {
          SetFormulaValor("(Bs Calc Vlrs Hora * Valor Cálculo)");
          SetCalculoValor("(" + pl::FloatToStr(base) + " * " + pl::FloatToStr(vc) + ")");
        }
      } else if (memoria) {
        SetFormulaValor("((Bs Calc Vlrs Hora * Bs Calc Refer) / 60)");
        SetCalculoValor("((" + pl::FloatToStr(base) + " * " + pl::FloatToStr(ref) + ") / 60)");
      }
    } else if (memoria) {
      SetFormulaValor("(Bs Calc Vlrs)");
      SetCalculoValor("(" + pl::FloatToStr(valor) + ")");
    }
    SetResultadoValor(valor);

    const pl::TDateTime admissao = Data(c.FcurFuncionario, kFuncAdmissao);
    pl::TDateTime contagem = 0;
    if (modo == 1) {
      contagem = admissao;
    } else if (modo == 2) {
      int dias = 0;
      c.CalcularMeses(admissao, c.FDataFinal, dias);
      contagem = admissao + dias;
    }
    const int passo = Int(c.curSindicato, kSindAnosPremio);
    int anos = passo;
    pl::TDateTime aniversario = pl::IncYear(contagem, anos);
    // A step of zero never moves the date forward, so the loop below would not end.
    if (aniversario < c.FDataInicial && anos < 1)
      throw pl::Exception("Problema na configuração do sindicato.\rSindicato: " +
                          container_linhas::Texto(c.curSindicato, kSindCodigo) + "\r" +
                          "O Valor do campo Anos Prêmio está \"0\"");
    // With a step of 5 and a period eleven years after the counting date, this passes 5 and 10 and
    // stops at 15, which lies beyond the period end, so nothing is recorded.
    while (aniversario < c.FDataInicial) {
      anos += passo;
      aniversario = pl::IncYear(contagem, anos);
    }
    if (aniversario >= c.FDataInicial && aniversario <= c.FDataFinal) {
      SetGravar(true);
    } else {
      SetResultadoBase(0);
      SetResultadoValor(0);
      SetResultadoReferencia(0);
      SetGravar(false);
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced062);
