/*
 * Runs the TnMoxDPGerarCoordigualdadeMPT screen against a small database and compares the
 * Coordigualdade.csv it writes with exact text. Fixture lists the SQL rows, CoordigualdadeFixture
 * hands that function to its base, and Rodar creates the screen, sets its controls, executes it
 * and returns its messages. The tests then read the file back through Conteudo, which works
 * because the file name is fixed and the runs of a test write to the same folder. The expected
 * ages and the admission of contract 1 follow today's date, so the expected text does not go
 * stale.
 */
#pragma once
// The Coordigualdade file on a small fixture: company 1 with an
// establishment of three salaried contracts (a woman of race code 1 and
// education 4 admitted five years ago, an apprentice with education 12, a
// contract without sex and education 0), a second establishment without
// rows, and company 2 without rows in the period.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_coordigualdade {

inline std::string Iso(pl::TDateTime d) { return "DATE '" + pl::FormatDateTime("yyyy-mm-dd", d) + "'"; }
inline pl::TDateTime Hoje() { return pl::DateOf(pl::Now()); }

inline std::vector<std::string> Fixture() {
  // Counted back from today so that contract 1, which has no dismissal date, shows 5 years on
  // whatever day the test runs. Contracts 2 and 3 have fixed dismissals and stay at 3 and 1:
  // 01/03/2022 to 15/03/2025 is 3 full years, 10/01/2024 to 31/01/2025 is 1.
  const std::string cincoAnos = Iso(pl::TimeStampAdd(pl::tsiYear, -5, Hoje()));
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
      "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SC', 1, 'Florianópolis', '4205407')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC) VALUES (1, 1, '11111111000191', 'SC', 1)",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC) VALUES (1, 2, '11111111000272', 'SC', 1)",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL, SIGLAESTADO, CODIGOMUNIC) VALUES (2, 1, '22222222000191', 'SC', 1)",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 100, 1, DATE '2025-01-01')",
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (1, 'Empregado', '1')",
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (2, 'Aprendiz', '10')",
      "INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Auxiliar de escritório e atendimento geral', '411010')",
      "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL) VALUES (1, 'Normal', 13200)",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, SEXO, DATANASC, RACACOR, GRAUINSTR, PISFUNC) VALUES "
      "(1, 'Maria Conceição Souza', '2', DATE '1990-01-01', 1, '4', '12345678901')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, SEXO, DATANASC, RACACOR, GRAUINSTR, PISFUNC) VALUES "
      "(2, 'José Aprendiz', '1', DATE '2008-06-15', 2, '12', '98765432100')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, SEXO, DATANASC, RACACOR, GRAUINSTR, PISFUNC) VALUES "
      "(3, 'Sem Dados', NULL, NULL, 8, '0', NULL)",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(1, 1, 1, 1, " + cincoAnos + ")",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
      "VALUES (1, 2, 2, 2, DATE '2022-03-01', DATE '2025-03-15')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
      "VALUES (1, 3, 3, 1, DATE '2024-01-10', DATE '2025-01-31')",
  };
  const char* valores[] = {"1500.5", "800", "1000"};
  for (int c = 1; c <= 3; ++c) {
    const std::string s = std::to_string(c);
    r.push_back("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, " + s +
                ", DATE '2020-01-01', 1)");
    r.push_back("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, " + s +
                ", DATE '2020-01-01', 1)");
    r.push_back("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, " + s +
                ", DATE '2020-01-01', 1)");
    // The three dates repeat the start dates of the job, schedule and place rows above; they tie
    // the period to those rows, so change them together.
    r.push_back("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, DATAESCALA, "
                "DATALOCAL) VALUES (1, " + s + ", 100, DATE '2020-01-01', DATE '2020-01-01', DATE '2020-01-01')");
    r.push_back("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
                "VALUES (1, " + s + ", 100, 5021, " + valores[c - 1] + ")");
    // another event of the period gives no line
    r.push_back("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
                "VALUES (1, " + s + ", 100, 5001, 99)");
  }
  return r;
}

class CoordigualdadeFixture : public teste_tela_pasta::TelaComPastaFixture,
                              public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  CoordigualdadeFixture() : TelaComPastaFixture("coordigualdade", &Fixture) {}
  // The database kind is the test parameter, so each TEST_P below runs once per kind given at
  // instantiation. A call from a base constructor would not reach this override.
  pl::TTipoCon Tipo() const override { return GetParam(); }

  // Runs the screen: its final messages, or the refusal.
  std::vector<std::string> Rodar(const TValores& extra, std::string* erro = nullptr) {
    // The class is found by name and the cast below is unchecked: the name must belong to a class
    // derived from TnDMDovodOroza.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPGerarCoordigualdadeMPT");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    for (const auto& [a, v] : Com({{"pCodigoPerCalculo", "100"}, {"pDiretorio", pasta_.string()}}, extra))
      t->SetControlValues(a, v);
    std::vector<std::string> r;
    try {
      t->Executar();
      // Messages are read only after a run that did not throw, so a refusal returns an empty list.
      // Each entry is the key, a space and the text, as in "5 Arquivo gerado: ...".
      for (const auto& [k, m] : t->MsgLista()) r.push_back(std::to_string(k) + " " + m);
    } catch (const std::exception& e) {
      if (erro) *erro = e.what();
    }
    pl::DestruirDMDefinitivo(dm);
    return r;
  }
  std::string Caminho() const { return (pasta_ / "Coordigualdade.csv").string(); }
  // Raw bytes in code page 1252: convert one side before comparing with UTF-8 literals.
  std::string Conteudo() const { return pl::LerArquivo(Caminho()); }
};

// Every establishment when neither company nor establishment is given; the
// codes translated, amounts, hours and years as the file writes them.
TEST_P(CoordigualdadeFixture, CoordigualdadeArquivoDeTodasAsEmpresas) {
  const auto msgs = Rodar({});
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0], "5 Arquivo gerado: " + pl::IncluirBarraFinal(pasta_.string()) + "Coordigualdade.csv");
  EXPECT_EQ(msgs[1].rfind("1 Tempo decorrido: ", 0), 0u) << msgs[1];
  // Age in full years today, with at least two digits: 7 would be written 07. A person without a
  // birth date shows 00.
  const auto idade = [](int a, int m, int d) {
    const std::int64_t v = pl::TimeStampDiff(pl::tsiYear, pl::EncodeDate(a, m, d), Hoje());
    return (v < 10 ? "0" : "") + std::to_string(v);
  };
  // Stored codes are not copied as they are: sex 2 becomes 3 and a missing one 0, race 1 becomes
  // 0, education 4 becomes 1 and 12 becomes 9, contract type 1 becomes 3 and 10 becomes 1. The job
  // title is cut to 30 characters, the monthly load of 13200 becomes 220 (divided by 60), and a
  // missing PIS becomes eleven zeros.
  const std::string esperado =
      "11111111000191;4205407;12345678901;Maria Conceição Souza;3;" + idade(1990, 1, 1) +
      ";0;1;411010;Auxiliar de escritório e atend;3;1500,50;220;5\r\n"
      "11111111000191;4205407;98765432100;José Aprendiz;1;" + idade(2008, 6, 15) +
      ";2;9;411010;Auxiliar de escritório e atend;1;800,00;220;3\r\n"
      "11111111000191;4205407;00000000000;Sem Dados;0;00;8;0;411010;Auxiliar de escritório e atend;3;1000,00;220;1\r\n";
  EXPECT_EQ(Conteudo(), pl::Utf8ToCp1252(esperado));
}

// The contract-type and contract selections; a selection without rows
// still writes the (empty) file and both messages.
TEST_P(CoordigualdadeFixture, CoordigualdadeSelecoes) {
  Rodar({{"pCodigoTipoContr", "1"}});
  std::string c = pl::Cp1252ToUtf8(Conteudo());
  EXPECT_EQ(c.find("José Aprendiz"), std::string::npos);
  EXPECT_NE(c.find("Maria"), std::string::npos);
  Rodar({{"pCodigoFunc", "3"}, {"pCodigoEmpresa", "1"}, {"pCodigoEstab", "1"}});
  c = pl::Cp1252ToUtf8(Conteudo());
  EXPECT_EQ(c.rfind("11111111000191;4205407;00000000000;Sem Dados;", 0), 0u) << c;
  EXPECT_EQ(std::count(c.begin(), c.end(), '\n'), 1);
  // The run before left one line in the same file, so empty content shows that the file was
  // rewritten and not skipped.
  const auto msgs = Rodar({{"pCodigoEmpresa", "1"}, {"pCodigoEstab", "2"}});
  EXPECT_EQ(msgs.size(), 2u);
  EXPECT_EQ(Conteudo(), "");
}

// A failing write leaves the earlier file as it was and no other file.
TEST_P(CoordigualdadeFixture, CoordigualdadeFalhaMantemArquivoAnterior) {
  pl::GravarConteudoEmArquivo(Caminho(), "anterior\r\n");
  // Set after the earlier file is written, which would otherwise fail too, and cleared before the
  // checks so that later writes work again.
  pl::SimularErroGravacao(ENOSPC);
  std::string erro;
  const auto msgs = Rodar({}, &erro);
  pl::SimularErroGravacao(0);
  EXPECT_NE(erro, "");
  EXPECT_TRUE(msgs.empty());
  EXPECT_EQ(Conteudo(), "anterior\r\n");
  // A temporary file left behind by the failed write would raise the count to 2.
  int arquivos = 0;
  for (const auto& e : std::filesystem::directory_iterator(pasta_)) arquivos += e.is_regular_file();
  EXPECT_EQ(arquivos, 1);
}

}  // namespace teste_coordigualdade
