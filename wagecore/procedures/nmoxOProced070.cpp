#include "wagecore/procedures/nmoxOProced070.h"

#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Int;
using container_linhas::Num;

namespace {

constexpr int kReDiasFerias = 13;
constexpr int kReDiasPremio = 21;

// The attendance rules of the product base.
class TRegrasAssiduidadeBase : public TnRegrasAssiduidade {
 public:
  bool PagarAssiduidadeRetornoFerias(int ACodigo) override {
    return ::PagarAssiduidadeRetornoFerias(ACodigo);
  }
  TnAssiduidade PegarPremioAssiduidade(int AEmpresa, int AContrato, int ACodigo, pl::TDateTime ADe,
                                       pl::TDateTime AAte, int ATipo) override {
    return ::PegarPremioAssiduidade(AEmpresa, AContrato, ACodigo, ADe, AAte, ATipo);
  }
};

std::shared_ptr<TnRegrasAssiduidade>& Regras() {
  static std::shared_ptr<TnRegrasAssiduidade> r = std::make_shared<TRegrasAssiduidadeBase>();
  return r;
}

}  // namespace

void TmoxOProced070::SetRegrasAssiduidade(std::shared_ptr<TnRegrasAssiduidade> ARegras) {
  Regras() = ARegras ? std::move(ARegras) : std::make_shared<TRegrasAssiduidadeBase>();
}

TnRegrasAssiduidade& TmoxOProced070::RegrasAssiduidade() { return *Regras(); }

bool TmoxOProced070::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  if (c.FCodigoTipoCalc == tncfFerias) {
    const bool memoria = c.FUtilMemCalc;
    const double base = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    const double diasFerias = Num(c.curReciboFerias, kReDiasFerias);
    const int diasPremio = Int(c.curReciboFerias, kReDiasPremio);
    const std::string diasTexto = pl::FloatToStr(diasFerias);
    SetResultadoBase(base);
    SetResultadoReferencia(diasPremio);
    SetReferInterna(treDia);
    if (diasPremio != 0 || !RegrasAssiduidade().PagarAssiduidadeRetornoFerias(c.FCodigoAssiduidade)) {
      SetResultadoValor(pl::Dividir(base, diasFerias) * diasPremio);
      if (memoria) {
        SetFormulaRefer("Campo Recibo Férias (Dias Prêmio)");
        SetCalculoRefer(std::to_string(diasPremio));
        SetFormulaValor("((Bs Calc Vlrs / Dias Férias) * Referência)");
        SetCalculoValor("((" + pl::FloatToStr(base) + " / " + diasTexto + ") * " +
                        std::to_string(diasPremio) + ")");
      }
    } else {
      const TnAssiduidade a = RegrasAssiduidade().PegarPremioAssiduidade(
          c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCodigoAssiduidade, c.FDataInicioPerAquis,
          PegarDataFinalReciboFerias(), c.FCodigoTipoCalc);
      const char* rotulo = nullptr;
      std::string figura;
      switch (a.FormaCalculo) {
        case 1:
        case 5:
          SetResultadoReferencia(a.RefPerc);
          SetResultadoValor(base * pl::Dividir(a.RefPerc, 100));
          SetReferInterna(trePercentual);
          rotulo = "Campo Recibo Férias (Prêmio em Percentual)";
          figura = pl::FloatToStr(a.RefPerc);
          break;
        case 2:
        case 6:
          SetResultadoReferencia(a.RefDia);
          SetResultadoValor(pl::Dividir(base, diasFerias) * a.RefDia);
          SetReferInterna(treDia);
          rotulo = "Campo Recibo Férias (Prêmio em Dia)";
          figura = pl::FloatToStr(a.RefDia);
          break;
        case 3:
        case 7:
          SetResultadoReferencia(a.RefValor);
          SetResultadoValor(a.RefValor);
          SetReferInterna(treValor);
          rotulo = "Campo Recibo Férias (Prêmio em Valor)";
          figura = pl::FloatToStr(a.RefValor);
          break;
        case 4:
        case 8:
          SetResultadoReferencia(a.RefHoras);
          SetResultadoValor(pl::Dividir(base, GetHorasPreCalc(tntsFerias)->HorasDiurnas) * a.RefHoras);
          SetReferInterna(treHora);
          FTipoData = pl::ntdMinutoParaHoras;
          rotulo = "Campo Recibo Férias (Prêmio em Horas)";
          figura = pl::FormatarTipoData(FTipoData, a.RefHoras);
          break;
        default:
          break;
      }
      if (memoria) {
        if (rotulo != nullptr) {
          SetFormulaRefer(rotulo);
          SetCalculoRefer(figura);
        }
        SetFormulaValor("((Bs Calc Vlrs / Férias) * Referência)");
        SetCalculoValor("((" + pl::FloatToStr(base) + " / " + diasTexto + ") * " + figura + ")");
      }
      if (a.LimiteValor > 0 && GetResultadoValor() > a.LimiteValor) SetResultadoValor(a.LimiteValor);
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced070);
