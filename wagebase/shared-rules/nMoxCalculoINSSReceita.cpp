/*
 * Works out which share of a payroll base still bears the employer INSS when the company is taxed
 * on revenue. Configurar turns the company's revenues into a factor held in the calculator, and
 * the calculation methods multiply by it, so results follow whatever factor was loaded last. The
 * revenue reader is a function passed in, with the database one as default.
 */
#include "wagebase/shared-rules/nMoxCalculoINSSReceita.h"

#include <map>
#include <utility>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"

TnReceitaINSS LerReceitaINSS(int codigoEmpresa, pl::TDateTime compet) {
  auto ds =
      pl::ExecutarSQL(TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLCurInssReceita(),
                      pl::VarArrayOf({codigoEmpresa, pl::Variant::FromDate(pl::StartOfTheMonth(compet))}));
  TnReceitaINSS r;
  // An aggregate over no rows gives one row with a null total, hence the second test.
  if (ds->IsEmpty() || ds->FieldByName("RECEITATOTAL")->IsNull()) return r;
  r.Existe = true;
  r.Total = ds->FieldByName("RECEITATOTAL")->AsFloat();
  r.BaseCalcINSS = pl::VarToFloatDef(ds->FieldByName("RECEITABASECALCINSS")->Value(), 0);
  return r;
}

double FatorDesoneracaoReceita(const TnReceitaINSS& receita) {
  // Revenue of 100,000 with 40,000 taxed on revenue gives 0.6; a total of 0 must not reach the
  // division.
  if (!receita.Existe || receita.Total == 0) return 1;
  return (receita.Total - receita.BaseCalcINSS) / receita.Total;
}

namespace {

bool PorteDesonerado(int porte) { return porte >= 9 && porte <= 11; }

class TnINSSReceitaSubstituto : public TnMoxOCalculoINSSReceita {
 public:
  explicit TnINSSReceitaSubstituto(TnLeitorReceitaINSS leitor) : leitor_(std::move(leitor)) {}

  void Configurar(const TnConfigINSSReceita& config) override {
    empresa_ = config.CodigoEmpresa;
    perc_ = config.PercParteEmp;
    // Reset first, so a company outside the relief sizes does not keep the factor of the one
    // before.
    fator_ = 1;
    if (!PorteDesonerado(config.PorteEmpresa)) return;
    // Any day of a month maps to the same key.
    const auto chave = std::make_pair(config.CodigoEmpresa, pl::StartOfTheMonth(config.Compet));
    auto it = fatores_.find(chave);
    if (it == fatores_.end())
      it = fatores_.emplace(chave, FatorDesoneracaoReceita(leitor_(chave.first, chave.second))).first;
    fator_ = it->second;
  }
  double PegarFatorAcumulado() override { return fator_; }
  double CalcPorOpcaoEmpresa(double base) override { return base * fator_; }
  double CalculoParteINSSEmpresa(double base, double perc, pl::TDateTime) override {
    return base * fator_ * perc / 100;
  }
  // Twelfths, dates and months are ignored: a base of 1,000 with factor 0.6 and rate 20 gives 120.
  double CalcPorOpcaoEmpresaPropPorMes(int, double base13, double, pl::TDateTime, pl::TDateTime,
                                       const std::vector<int>&, bool, bool, bool, int) override {
    return base13 * fator_ * perc_ / 100;
  }
  double CalcPorOpcaoEmpresa(double base, double perc) override { return base * fator_ * perc / 100; }
  bool GetReceitaBaseINSS(pl::TDateTime compet) override {
    // Asks the reader directly, whatever the company's size, and leaves the factor untouched when
    // there is no revenue.
    const TnReceitaINSS receita = leitor_(empresa_, pl::StartOfTheMonth(compet));
    if (!receita.Existe) return false;
    fator_ = FatorDesoneracaoReceita(receita);
    return true;
  }
  double CalcPorOpcaoEmpresaProvisaoRateio(double base, double perc) override {
    return base * fator_ * perc / 100;
  }

 private:
  TnLeitorReceitaINSS leitor_;
  std::map<std::pair<int, pl::TDateTime>, double> fatores_;
  int empresa_ = 0;
  double perc_ = 0;
  double fator_ = 1;
};

}  // namespace

std::unique_ptr<TnMoxOCalculoINSSReceita> CriarCalculoINSSReceita(TnLeitorReceitaINSS leitor) {
  return std::make_unique<TnINSSReceitaSubstituto>(leitor ? std::move(leitor)
                                                          : TnLeitorReceitaINSS(LerReceitaINSS));
}

std::string TituloPorteEmpresaINSSReceita(int porte) {
  if (porte == 10) return "Porte Empresa: 10-Não Optante - Vestuário, Calçados e Móveis";
  if (porte > 0) return "Porte Empresa: " + std::to_string(porte);
  return "Porte Empresa";
}

std::vector<int> AvosNaCompet(const std::vector<std::uint16_t>& competenciaAvos) {
  std::vector<int> meses(12, 0);
  // A list shorter than 12 leaves the later months at 0, and entries past December are dropped.
  for (std::size_t i = 0; i < competenciaAvos.size() && i < meses.size(); ++i)
    meses[i] = competenciaAvos[i] > 0 ? 1 : 0;
  return meses;
}

// Adds flags, not stored values, so an entry of 15 counts as 1 and the result stays within 0 to
// 12.
int ContarAvosDireito(const std::vector<std::uint16_t>& competenciaAvos) {
  int n = 0;
  for (int m : AvosNaCompet(competenciaAvos)) n += m;
  return n;
}
