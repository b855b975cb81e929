// Result model of the averages of a run.
#include "wagecore/averages/nmoxOConsMedResult.h"

#include <algorithm>

#include "platform/core/Format.h"

std::string TnMediaCompetencia::GetReferenciaEventoFMT(const std::string&, bool) const { return {}; }
std::string TnMediaCompetencia::GetValorEventoFMT(const std::string&, bool) const { return {}; }

namespace {

// Only the exact text "1" selects ntdMinutoParaHorasCent; other texts, the empty one included,
// give ntdMinutoParaHoras. The minutes go in unconverted, since the formatter does the scaling.
std::string Horas(double minutos, const std::string& horaCent) {
  return pl::FormatarTipoData(horaCent == "1" ? pl::ntdMinutoParaHorasCent : pl::ntdMinutoParaHoras, minutos);
}

std::string Valor(double v) { return pl::FormatFloat("##,###,###,##0.00", v); }
// v is already a percentage: 12.5 is shown with two decimals as twelve and a half percent, not
// multiplied by 100.
std::string Percentual(double v) { return pl::FormatFloat("0.00", v) + "%"; }

}  // namespace

std::string TnMediaCompetenciaHoraExtra::GetReferenciaEventoFMT(const std::string& AHoraCent, bool) const {
  return Horas(FReferenciaEvento, AHoraCent);
}
std::string TnMediaCompetenciaHoraExtra::GetValorEventoFMT(const std::string& AHoraCent, bool) const {
  return Horas(FValorEvento, AHoraCent);
}
std::string TnMediaCompetenciaValor::GetReferenciaEventoFMT(const std::string&, bool) const {
  return Valor(FReferenciaEvento);
}
std::string TnMediaCompetenciaValor::GetValorEventoFMT(const std::string&, bool) const { return Valor(FValorEvento); }
std::string TnMediaCompetenciaPercentual::GetReferenciaEventoFMT(const std::string&, bool) const {
  return Percentual(FReferenciaEvento);
}
std::string TnMediaCompetenciaPercentual::GetValorEventoFMT(const std::string&, bool) const {
  return Percentual(FValorEvento);
}

int CompararMediaCompetencia(const TnMediaCompetencia* Left, const TnMediaCompetencia* Right) {
  if (Left == nullptr || Right == nullptr) return 0;
  if (Right->FCompetencia > Left->FCompetencia) return -1;
  if (Right->FCompetencia < Left->FCompetencia) return 1;
  return 0;
}

// Takes ownership; item must not be null, because the result dereferences it. The returned
// reference survives later additions and Sort, which move the pointers and not the month lines.
TnMediaCompetencia& TnListaMediaCompetencia::Add(std::unique_ptr<TnMediaCompetencia> item) {
  FItens.push_back(std::move(item));
  return *FItens.back();
}

void TnListaMediaCompetencia::Sort() {
  // The three-way result becomes the "less than" the algorithm needs: only -1 puts a before b, so
  // a tie counts as not less and the stable sort leaves it in place.
  std::stable_sort(FItens.begin(), FItens.end(), [](const auto& a, const auto& b) {
    return CompararMediaCompetencia(a.get(), b.get()) < 0;
  });
}

TnMediaCalculo::TnMediaCalculo()
    : FTitCotacaoAcum("Cot.Acum."),
      FTitUtilizadoMedia("Utilizado"),
      FTitCompetencia("Compet"),
      FTitCodigoEvento("Evento"),
      FTitValorEvento("Valor"),
      FTitCodigoPerCalculo("Per. Cálculo"),
      FTitReferenciaEvento("Refer") {}

// Kinds 1 to 4 have captions. A result whose kind was not filled in still holds 0 and gets the
// default text.
std::string TnMediaCalculo::GetTipoMediaHoraExtFMT() const {
  switch (FTipoMediaHoraExt) {
    case 1: return "Período Aquisitivo";
    case 2: return "Últimos Meses";
    case 3: return "Somente do Ano";
    case 4: return "Número de Meses de Média";
    default: return "Tipo não encontrado";
  }
}
