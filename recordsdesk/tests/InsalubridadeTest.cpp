// The employees and unhealthy-work report on Firebird and PostgreSQL: only
// lowered percentages of the month, the start of the earlier percentage's
// unbroken run and the time under it, the full address with one telephone,
// dismissed contracts, and the failure message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/processes/nMoxDPRelacFuncInsalubre.h"

namespace {

using Tabela = std::vector<std::vector<std::string>>;

// The time is counted in whole years, then whole months, then the days left: from 01/01/2021, 2
// years reach 01/01/2023, 5 months reach 01/06/2023 and 14 days reach 15/06/2023, so the last day
// is not counted. Parts equal to zero are left out, each part ends in a space, 1 takes the
// singular, and equal dates give an empty text.
TEST(InsalubridadeTempo, YearsMonthsAndDays) {
  const struct {
    const char *de, *ate, *texto;
  } casos[] = {{"01/01/2021", "15/06/2023", "2 Anos 5 Meses 14 Dias "},
               {"15/06/2022", "15/06/2023", "1 Ano "},
               {"20/05/2023", "15/06/2023", "26 Dias "},
               {"01/06/2023", "02/07/2023", "1 Mês 1 Dia "},
               {"15/06/2023", "15/06/2023", ""}};
  for (const auto& c : casos)
    EXPECT_EQ(recordsdesk::TempoEntreDatas(pl::StrToDate(c.de), pl::StrToDate(c.ate)), c.texto) << c.de << " " << c.ate;
}

// SetUp builds four contracts of one company, each with its own history of percentages, and Rodar
// runs the report for June 2023. Two contracts meet the conditions and two are there to be left
// out, so an extra row is as much a failure as a missing one.
class Insalubridade : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The people differ in what they lack. Ana has a full address and both telephones, and only
    // the landline is expected in her text. Bia has a telephone but no address, which gives the
    // "not informed" text without the number.
    std::vector<std::string> s = {
        "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
        "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (3, 'Soldador')",
        "INSERT INTO MUNICIPIO (CODIGOMUNIC, NOMEMUNIC, SIGLAESTADO) VALUES (10, 'Curitiba', 'PR')",
        "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, ENDERECO, NUMEROENDER, BAIRRO, CEP, CODIGOMUNIC, "
        "SIGLAESTADO, DDDFONE, NUMEROFONE, DDDCELULAR, NUMEROCELULAR) VALUES (1, 'Ana', 'Rua A', '10', 'Centro', "
        "'80000000', 10, 'PR', '41', '33334444', '41', '999990000')",
        "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, NUMEROFONE) VALUES (2, 'Bia', '5555')",
        "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, ENDERECO, NUMEROCELULAR) VALUES (3, 'Caio', 'Rua C', "
        "'98888')",
    };
    // Adds a contract together with its establishment, union and job rows, all starting on the
    // admission date, so they are in force for the whole history. dem is pasted in as SQL, so it
    // must be NULL or a complete DATE literal with its quotes.
    auto contrato = [&](int c, int pessoa, const std::string& dem) {
      s.push_back("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
                  "DATADEM) VALUES (1, " + std::to_string(c) + ", " + std::to_string(pessoa) + ", 1, DATE '2019-01-01', " +
                  dem + ")");
      s.push_back("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, " +
                  std::to_string(c) + ", DATE '2019-01-01', 1)");
      s.push_back("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, " +
                  std::to_string(c) + ", DATE '2019-01-01', 5)");
      s.push_back("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, " +
                  std::to_string(c) + ", DATE '2019-01-01', 3)");
    };
    // Each row holds from its date until the contract's next row, so a change is a pair of
    // neighbouring rows and the insertion dates decide which percentage came before.
    auto adicional = [&](int c, const char* data, int perc) {
      s.push_back("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, PERCINSALUB) VALUES (1, " +
                  std::to_string(c) + ", DATE '" + data + "', " + std::to_string(perc) + ")");
    };
    contrato(1, 1, "NULL");
    adicional(1, "2019-03-01", 40);
    adicional(1, "2020-05-01", 40);
    // The run of 20 starts here, because the row before it has 40. The report is expected to give
    // this date as the earlier start and to measure the time from it to 15/06/2023.
    adicional(1, "2021-01-01", 20);
    adicional(1, "2023-06-15", 10);
    contrato(2, 2, "DATE '2023-06-30'");  // lowered exactly one year after, then dismissed
    adicional(2, "2022-06-15", 40);
    // This step to 30 is inside the month, so it is not taken as the earlier percentage: the
    // expected row goes from 40 straight to 20, with the time counted from 15/06/2022 to
    // 15/06/2023, exactly "1 Ano ".
    adicional(2, "2023-06-05", 30);
    adicional(2, "2023-06-15", 20);  // the last change of the month counts
    contrato(3, 3, "NULL");          // raised: not listed
    adicional(3, "2022-01-01", 20);
    adicional(3, "2023-06-10", 40);
    contrato(4, 2, "NULL");  // first percentage in the month: not listed
    adicional(4, "2023-06-10", 20);
    for (const auto& x : s) pl::ExecutarSQLDireto(x);
  }
  void TearDown() override {
    if (banco_) pl::FecharConexao();
  }
  // demitidos takes "S" or "" to include dismissed contracts and "N" to leave them out; ordem is
  // the number of the sort option. The month is passed as its first day.
  Tabela Rodar(const std::string& demitidos, const std::string& ordem) {
    pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPRelacFuncInsalubre");
    auto* t = dynamic_cast<recordsdesk::TnMoxDPRelacFuncInsalubre*>(c);
    Tabela r;
    if (!t) {
      ADD_FAILURE() << "classe ausente";
      return r;
    }
    t->Item("pCompet").SetAsDate(pl::EncodeDate(2023, 6, 1));
    t->Item("pListarDemitido").SetAsString(demitidos);
    t->Item("pOrdenar").SetAsString(ordem);
    t->Executar();
    auto& d = *t->FuncAdicional();
    for (d.First(); !d.Eof(); d.Next()) {
      std::vector<std::string> l;
      for (const char* col : {"CODIGOFUNCCONTR", "PERCINSALUB", "PERCINSALUBANTERIOR", "DATAINICIALANTERIOR", "TEMPO",
                              "ENDERECOCOMPLETO", "NOMECARGO"}) {
        pl::TField* f = d.FieldByName(col);
        // Null is tested first and becomes "-", so it can be told from an empty text. Dates go
        // through DateToStr, which gives both databases the same form as the expected values;
        // everything else is taken as it is.
        l.push_back(f->IsNull() ? "-" : f->DataType() == pl::ftDate ? pl::DateToStr(f->AsDateTime()) : f->AsString());
      }
      r.push_back(std::move(l));
    }
    pl::DestruirDMDefinitivo(c);
    return r;
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

// Contract 1 falls from 20 to 10 and contract 2 from 40 to 20. Sort options 1 and 2 give the same
// order here. With "N" contract 2 drops out, since its dismissal on 30/06/2023 lies within the
// month.
TEST_P(Insalubridade, LoweredPercentagesOfTheMonth) {
  const Tabela todos = {
      {"1", "10", "20", "01/01/2021", "2 Anos 5 Meses 14 Dias ",
       "Rua A, 10, Centro, 80000000, Curitiba - PR / (41) 33334444", "Soldador"},
      {"2", "20", "40", "15/06/2022", "1 Ano ", "Endereço não informado!", "Soldador"}};
  EXPECT_EQ(Rodar("", "1"), todos);
  EXPECT_EQ(Rodar("S", "2"), todos);
  EXPECT_EQ(Rodar("N", "3"), (Tabela{todos[0]}));
}

// The expected rows are shared by both databases, including the date format and the accented
// address text.
INSTANTIATE_TEST_SUITE_P(Firebird, Insalubridade, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Insalubridade, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
