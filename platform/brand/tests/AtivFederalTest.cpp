// The predominant CNAE of a company of several activities, on Firebird and
// on PostgreSQL: the activity with the most contracts among the company's
// establishments at the date, each contract where it stands then; ties to
// the higher RAT.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/brand/AtivFederal.h"
#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

using namespace pl;

class AtivFederalPreponderante : public ::testing::TestWithParam<TTipoCon> {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    for (const char* s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Diversas')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Sem CNAE')",
             "INSERT INTO ATIVFEDERAL (CODIGOATIVFEDERAL, DESCRATIVFEDERAL, PERCPARTESAT) VALUES ('4711302', 'Comércio', 1)",
             "INSERT INTO ATIVFEDERAL (CODIGOATIVFEDERAL, DESCRATIVFEDERAL, PERCPARTESAT) VALUES ('2511000', 'Indústria', 3)",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOATIVFEDERAL, DATAALTERATIVFED) "
             "VALUES (1, 1, '4711302', DATE '2020-01-01')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOATIVFEDERAL, DATAALTERATIVFED) "
             "VALUES (1, 2, '2511000', DATE '2021-03-01')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOATIVFEDERAL, DATAALTERATIVFED) "
             "VALUES (1, 3, '4711302', DATE '2022-05-01')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB) VALUES (2, 1)",
         })
      ExecutarSQLDireto(s);
    // Establishment 1: contracts 1, 2; 2: 3, 4, 5; 3: 6, 7 (7 dismissed in
    // May) and 8 (admitted in July).
    Contrato(1, 1, "2020-01-01");
    Contrato(2, 1, "2020-01-01");
    Contrato(3, 2, "2020-01-01");
    Contrato(4, 2, "2020-01-01");
    Contrato(5, 2, "2020-01-01");
    Contrato(6, 3, "2020-01-01");
    Contrato(7, 3, "2020-01-01", "2025-05-20");
    Contrato(8, 3, "2025-07-01");
  }
  void TearDown() override {
    if (!db_) return;
    FecharConexao();
    db_.reset();
  }
  static void Contrato(int c, int estab, const std::string& adm, const std::string& dem = "") {
    ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)",
                      VarArrayOf({c, "Pessoa " + std::to_string(c)}));
    ExecutarSQLDireto(
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
        "VALUES (1, :C, :P, 1, :A, :D)",
        VarArrayOf({c, c, Variant::FromDate(StrToDate(Br(adm))),
                    dem.empty() ? Variant::Null() : Variant::FromDate(StrToDate(Br(dem)))}));
    Local(c, adm, estab);
  }
  static void Local(int c, const std::string& data, int estab) {
    ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, :C, :D, :E)",
                      VarArrayOf({c, Variant::FromDate(StrToDate(Br(data))), estab}));
  }
  // "2025-06-30" as "30/06/2025".
  static std::string Br(const std::string& iso) {
    return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
  }
  static std::string Cnae(int empresa, int a, int m, int d) {
    auto r = PegarAtivFederal(empresa, 1, EncodeDate(a, m, d), true);
    return r->CodigoAtivFederal + "|" + (r->DataAlteracao == 0 ? std::string() : DateToStr(r->DataAlteracao));
  }
  std::unique_ptr<TBancoTeste> db_;
};

TEST_P(AtivFederalPreponderante, MaisContratosEmpateParaOMaiorRat) {
  // May: commerce 2 + 2 (7 still active in its month), industry 3.
  EXPECT_EQ(Cnae(1, 2025, 5, 31), "4711302|01/05/2022");
  // June: commerce 2 + 1 (7 left in May, 8 not yet), industry 3: a tie,
  // industry has the higher RAT.
  EXPECT_EQ(Cnae(1, 2025, 6, 30), "2511000|01/03/2021");
  // July: contract 8 admitted, commerce 4 against 3.
  EXPECT_EQ(Cnae(1, 2025, 7, 31), "4711302|01/05/2022");
  // Contract 3 moved to establishment 1 on 10 June counts there from then:
  // commerce 4, industry 2; before the move the tie stands.
  Local(3, "2025-06-10", 1);
  EXPECT_EQ(Cnae(1, 2025, 6, 30), "4711302|01/05/2022");
  EXPECT_EQ(Cnae(1, 2025, 6, 9), "2511000|01/03/2021");
  // The single establishment's own CNAE is unchanged.
  EXPECT_EQ(PegarAtivFederal(1, 2, EncodeDate(2025, 6, 30), false)->CodigoAtivFederal, "2511000");
  // No establishment with a CNAE: none.
  EXPECT_EQ(Cnae(2, 2025, 6, 30), "|");
}

INSTANTIATE_TEST_SUITE_P(Firebird, AtivFederalPreponderante, ::testing::Values(TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, AtivFederalPreponderante, ::testing::Values(TTipoCon::PostgreSQL));

}  // namespace
