// The INSS texts of the DCTFWeb consultation run on both databases against
// one small fixture.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/dctfweb/nmoxSqlDCTFWeb.h"

namespace {

using TSql = TnmoxSqlDCTFWeb;

class SqlDCTFWebBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  static pl::Variant Dia(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  // Values in the order the texts first name the parameters.
  static pl::Variant Parametros(int escrituracao, const char* comProcesso = "0", int empresa = 1,
                                pl::Variant ini = Dia(2025, 3, 1), pl::Variant fim = Dia(2025, 3, 31)) {
    return pl::Variant{fim, ini, escrituracao, comProcesso, empresa};
  }
  // The values of the parameters the text names (a block alone may not
  // name all five).
  static std::unique_ptr<pl::TnClientDataSet> Abrir(const std::string& sql, const pl::Variant& p) {
    const char* nomes[] = {":PDATAFINAL", ":PDATAINICIAL", ":PESCRITURACAO", ":PCOMPROCESSO", ":PCODIGOEMPRESA"};
    std::string maiusculo = sql;
    for (char& c : maiusculo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::vector<pl::Variant> valores;
    for (std::size_t i = 0; i < 5; ++i)
      if (maiusculo.find(nomes[i]) != std::string::npos) valores.push_back(p[i]);
    return pl::ExecutarSQL(sql, pl::Variant(valores));
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(SqlDCTFWebBanco, TextosRodamSemDados) {
  for (const std::string& sql :
       {TSql::SqlResumoINSSDetFuncionario(), TSql::SqlResumoINSSDetFuncionarioDemit(),
        TSql::SqlFuncionarioDemitSemIntegracao(), TSql::SqlResumoINSSDetTerceiroModificado(),
        TSql::SqlResumoINSSAgrupadoFuncionario(), TSql::SqlResumoINSSAgrupadoFuncionarioProcesso(),
        TSql::SqlDetalheINSSFuncionario5001(), TSql::SqlDetalheINSSFuncionarioProcesso5001(),
        TSql::SqlDetalheINSSFuncionario(), TSql::SqlDetalheINSSFuncionarioProcesso()}) {
    std::unique_ptr<pl::TnClientDataSet> ds;
    ASSERT_NO_THROW(ds = Abrir(sql, Parametros(1))) << sql;
    EXPECT_TRUE(ds->IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Firebird, SqlDCTFWebBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SqlDCTFWebBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
