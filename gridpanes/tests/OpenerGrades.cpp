/*
 * Gives the grid form tests an opener screen, small in-memory datasets and an output folder of
 * their own. SetUp creates the screen by its registered class name, so the registration at the end
 * of the file must run first, and then redirects the shared output setting to a temporary folder.
 * Ler reads the CSV files back from there, and TearDown restores the previous setting.
 */
#include "gridpanes/tests/support/OpenerGrades.h"

#include <unistd.h>

#include "platform/core/StrUtils.h"

namespace gridpanes_testes {

namespace {

// Static storage keeps the span returned by FormParams valid after the call.
const pl::ParamItemDef kForm[] = {
    {.Alias = "pModoExibicao", .Caption = "Exibir Colunas", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pTipoDebitoFiltro", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pAgrupador", .Caption = "Nível de Detalhamento", .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCompetInicial", .Tipo = pl::TnTipoValor::Data},
    {.Alias = "pCompetFinal", .Tipo = pl::TnTipoValor::Data},
};

}  // namespace

std::span<const pl::ParamItemDef> TnGradesTesteOpener::FormParams() const { return kForm; }

std::unique_ptr<pl::TnClientDataSet> DataSet(const std::string& nome, std::initializer_list<const char*> campos,
                                            std::initializer_list<std::vector<pl::Variant>> linhas) {
  auto ds = std::make_unique<pl::TnClientDataSet>(nome);
  for (const char* c : campos) {
    const std::string s = c;
    const std::size_t p = s.find(':');
    const std::string n = s.substr(0, p);
    // "Salario:f" splits at 7 into "Salario" and 'f'; "Nome" has no colon, so the whole text is
    // the name and the type is text.
    const char t = p == std::string::npos ? 's' : s[p + 1];
    switch (t) {
      case 'i': ds->AddField(n, pl::ftInteger); break;
      case 'f': ds->AddField(n, pl::ftFloat); break;
      case 'd': ds->AddField(n, pl::ftDateTime); break;
      default: ds->AddField(n, pl::ftString, 60); break;
    }
  }
  ds->CreateDataSet();
  for (const auto& l : linhas) ds->AppendRecord(l);
  ds->First();
  return ds;
}

void OpenerGradesFixture::SetUp() {
  comp_ = pl::CriarDMNovo("TnGradesTesteOpener");
  opener_ = dynamic_cast<TnGradesTesteOpener*>(comp_);
  ASSERT_NE(opener_, nullptr);
  // The process id and test name keep tests running in parallel out of each other's folder.
  pasta_ = std::filesystem::temp_directory_path() /
           ("gridpanes_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(pasta_);
  pastaAntes_ = pl::ConfigSaida().Pasta;
  pl::ConfigSaida().Pasta = pasta_.string();
}

void OpenerGradesFixture::TearDown() {
  pl::ConfigSaida().Pasta = pastaAntes_;
  // opener_ points to this same object, so it is destroyed only once, through comp_.
  if (comp_) pl::DestruirDMDefinitivo(comp_);
  std::error_code ec;
  // With the error_code overload, a failed removal does not throw out of the teardown.
  std::filesystem::remove_all(pasta_, ec);
  pl::RestaurarModosPadrao();
}

std::string OpenerGradesFixture::Ler(const std::string& nome) const {
  std::ifstream f(pasta_ / (nome + ".csv"));
  if (!f) return {};
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

}  // namespace gridpanes_testes

using gridpanes_testes::TnGradesTesteOpener;
PL_REGISTER_CLASS(TnGradesTesteOpener);
