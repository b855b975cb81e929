/*
 * Computes an employee's insurance from band rows sorted by class and band start. ExecutarInterno
 * puts that index in place, then runs the plain class and the progressive class, whichever codes
 * the employee has, and IntegraValorAcrescentar closes the event. Both paths share the cursor
 * FcurSeguro and the result fields, and the progressive path adds to the value it finds there, so
 * it must run second.
 */
#include "wagecore/procedures/nmoxOProced054.h"

#include <string>

#include "platform/core/Format.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// Insurance band rows.
constexpr int kSgCodigo = 0, kSgTipoBase = 2, kSgTipoCobranca = 3, kSgMinimo = 4, kSgMaximo = 5,
              kSgLimiteAte = 6, kSgValor = 7;
constexpr int kFuncCodigoSeguro = 20, kFuncCodigoSeguroProp = 32;
constexpr const char* kTextoValor = "Campo Seguro (% Valor)";

// The closing event whose value measures the base, by the band's base kind.
int EventoFechamento(int tipoBase) {
  switch (tipoBase) {
    case 2:
      return 5015;
    case 3:
      return 5017;
    case 4:
      return 5001;
    case 5:
      return 5016;
    default:
      // Zero means no closing event, and the base itself is then the reference.
      return 0;
  }
}

std::string Real(double v) { return pl::FloatToStr(v); }

// The bands are sought by (class, band start): the cursor's first two columns.
void IndexarFaixas(pl::TnClientDataSet& ds) {
  const std::string& a = ds.Fields(0)->FieldName();
  const std::string& b = ds.Fields(1)->FieldName();
  const std::string& atual = ds.GetIndexFieldNames();
  // The length and the separator are checked together with both names, so just the exact pair
  // passes and an index already in place is not set again.
  if (atual.size() == a.size() + 1 + b.size() && atual.starts_with(a) && atual[a.size()] == ';' &&
      atual.ends_with(b))
    return;
  ds.SetIndexFieldNames(a + ";" + b);
}

void Juntar(std::string& s, const std::string& parte) {
  if (!s.empty()) s += " + ";
  s += parte;
}

}  // namespace

void TmoxOProced054::ProcessarSeguro(int ACodigoEvento, int ACodigoSeguro) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurSeguro;
  if (!container_busca::Localizar(ds, {pl::Variant(ACodigoSeguro)}) || Int(ds, kSgCodigo) != ACodigoSeguro)
    return;
  const bool memoria = c.FUtilMemCalc;
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  SetResultadoBase(base);
  double ref = base;
  if (const int fechamento = EventoFechamento(Int(ds, kSgTipoBase)); fechamento != 0) {
    TDadosEvento* e = nullptr;
    if (c.EncontrarEvento(fechamento, e, false)) {
      if (e->Valor == 0) {
        // No measure of the base: no band can be chosen.
        if (c.FGerenteAviso != nullptr) {
          c.FGerenteAviso->AddTituloMensagem("Seguro não calculado: evento de fechamento com valor zero.",
                                             pl::ntMsgAviso);
          c.FGerenteAviso->AddAviso("Evento: " + std::to_string(ACodigoEvento) +
                                        " - Evento de fechamento: " + std::to_string(fechamento),
                                    c.FCodigoEmpresa, c.FCodigoFuncContr);
        }
        SetResultadoReferencia(0);
        return;
      }
      // The bands are then measured in multiples of the closing event: a base of 3000 over a value
      // of 1500 looks for the band holding 2. When the event is not found, the reference stays the
      // base.
      ref = base / e->Valor;
    }
  }
  SetResultadoReferencia(ref);
  // The band at or below the reference, of this class only: below the
  // class's first band the search lands on another class, which is no band.
  if (!ds->GotoKeyAproximado(pl::gkaMEIG, {pl::Variant(ACodigoSeguro), pl::Variant(ref)}) || ds->Eof() ||
      Int(ds, kSgCodigo) != ACodigoSeguro)
    return;
  // A reference past the band's upper limit, in a gap or above the last band, gets no band charge,
  // yet the minimum and maximum below are still applied.
  if (ref <= Num(ds, kSgLimiteAte)) {
    const double faixa = Num(ds, kSgValor);
    if (Int(ds, kSgTipoCobranca) == 1) {
      SetResultadoReferencia(faixa);
      // The rate applies to the base even when the band was chosen by a ratio: 3000 at a rate of 2
      // gives 60.
      SetResultadoValor(base * faixa / 100);
      if (memoria) {
        SetFormulaRefer(kTextoValor);
        SetCalculoRefer(Texto(ds, kSgValor));
        SetFormulaValor("(Bs Calc Vlrs * Referência / 100)");
        SetCalculoValor("(" + Real(base) + " * " + Real(faixa) + " / 100)");
      }
    } else if (Int(ds, kSgTipoCobranca) == 2) {
      SetResultadoReferencia(0);
      SetResultadoValor(faixa);
      if (memoria) {
        SetFormulaValor(kTextoValor);
        SetCalculoValor(Texto(ds, kSgValor));
      }
    }
  }
  const double minimo = Num(ds, kSgMinimo), maximo = Num(ds, kSgMaximo);
  // A maximum of 0 means no cap, whereas a minimum of 0 merely leaves alone a value that is not
  // negative.
  if (GetResultadoValor() < minimo) {
    SetResultadoValor(minimo);
    if (memoria) MCValorMinimo(minimo);
  } else if (maximo != 0 && GetResultadoValor() > maximo) {
    SetResultadoValor(maximo);
    if (memoria) MCValorMaximo(maximo, 0);
  }
}

// Charges AParcela at the band the cursor stands on and adds it to the value so far; the caller
// moves the cursor. The reference ends up as that of the last band charged.
void TmoxOProced054::CalcularFaixaProp(double AParcela) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurSeguro;
  const double faixa = Num(ds, kSgValor);
  const bool memoria = c.FUtilMemCalc;
  // Reads one text, appends a term and writes it back, so the text grows to "(a) + (b)" as the
  // bands go by.
  auto texto = [&](std::string (TmoxOProcedBase::*get)() const,
                   void (TmoxOProcedBase::*set)(const std::string&), const std::string& parte) {
    std::string s = (this->*get)();
    Juntar(s, parte);
    (this->*set)(s);
  };
  if (Int(ds, kSgTipoCobranca) == 1) {
    SetResultadoReferencia(faixa);
    SetResultadoValor(GetResultadoValor() + AParcela * faixa / 100);
    if (memoria) {
      texto(&TmoxOProcedBase::GetFormulaRefer, &TmoxOProcedBase::SetFormulaRefer, "(Campo Seguro (% Valor))");
      texto(&TmoxOProcedBase::GetCalculoRefer, &TmoxOProcedBase::SetCalculoRefer,
            "(" + Texto(ds, kSgValor) + ")");
      texto(&TmoxOProcedBase::GetFormulaValor, &TmoxOProcedBase::SetFormulaValor,
            "(Bs Calc Vlrs * Referência / 100)");
      texto(&TmoxOProcedBase::GetCalculoValor, &TmoxOProcedBase::SetCalculoValor,
            "(" + Real(AParcela) + " * " + Real(faixa) + " / 100)");
    }
  } else if (Int(ds, kSgTipoCobranca) == 2) {
    SetResultadoReferencia(0);
    // A fixed band adds its whole amount, however small the slice.
    SetResultadoValor(GetResultadoValor() + faixa);
    if (memoria) {
      texto(&TmoxOProcedBase::GetFormulaValor, &TmoxOProcedBase::SetFormulaValor, "(Campo Seguro (% Valor))");
      texto(&TmoxOProcedBase::GetCalculoValor, &TmoxOProcedBase::SetCalculoValor,
            "(" + Texto(ds, kSgValor) + ")");
    }
  }
}

void TmoxOProced054::ProcessarSeguroProp(int ACodigoEvento, int ACodigoSeguro) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurSeguro;
  if (!container_busca::Localizar(ds, {pl::Variant(ACodigoSeguro)}) || Int(ds, kSgCodigo) != ACodigoSeguro)
    return;
  const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
  SetResultadoBase(base);
  double fimAnterior = 0, maximo = 0;
  // Relies on the index order, lowest band first. With bands ending at 1000 and 2000 charged at 1
  // and 2 percent, a base of 1500 gives 1000 * 1 / 100 + 500 * 2 / 100 = 20. What lies beyond the
  // last band is not charged.
  for (; !ds->Eof() && Int(ds, kSgCodigo) == ACodigoSeguro; ds->Next()) {
    const double fim = Num(ds, kSgLimiteAte);
    maximo = Num(ds, kSgMaximo);
    if (base <= fim) {
      CalcularFaixaProp(base - fimAnterior);
      break;
    }
    CalcularFaixaProp(fim - fimAnterior);
    fimAnterior = fim;
  }
  // The cap is the figure of the last band visited, and it covers a plain class's value already in
  // the result.
  if (maximo != 0 && GetResultadoValor() > maximo) SetResultadoValor(maximo);
}

bool TmoxOProced054::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (!container_busca::Aberto(c.FcurSeguro)) return true;
  IndexarFaixas(*c.FcurSeguro);
  if (const int codigo = Int(c.FcurFuncionario, kFuncCodigoSeguro); codigo != 0)
    ProcessarSeguro(ACodigoEvento, codigo);
  if (const int codigo = Int(c.FcurFuncionario, kFuncCodigoSeguroProp); codigo != 0)
    ProcessarSeguroProp(ACodigoEvento, codigo);
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced054);
