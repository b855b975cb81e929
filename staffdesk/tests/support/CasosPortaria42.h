/*
 * Fills a small payroll database, runs the declaration screen over it and compares the fixed-width
 * files it writes with expected records. Evento and Calc build the repeated inserts of Fixture,
 * which the base fixture class receives through the constructor. Rodar then drives the screen and
 * returns its messages, while Arquivos and Registros read back what landed in the folder. Resumo,
 * Item and Nome assemble the expected records, and the tests themselves sit in a macro that is
 * expanded with the name of a fixture class. The amounts and dates in Fixture are tied to the
 * literals in that macro, so a change to one needs the matching change in the other.
 */
#pragma once
// The Portaria INSS/DIREP 42 files of January and February 2024 on a small
// fixture: company 1, contract 1 transferred from establishment 1 to 2 on
// 1 February (payroll with a negative discount, event 5020 and an INSS base
// above the ceiling; two vacation receipts), contract 2 with a
// complementary payroll of a missing period, no job and a termination in
// February. Run through the screen's panel; records checked field by field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_portaria42 {

namespace fs = std::filesystem;

// The ferias flag chooses the columns the two tax flags land in: with 0 they go to INSSMENSAL and
// IRRFMENSAL, with 1 to INSSFERIAS and IRRFFERIAS, and the pair not chosen gets 0. The 13th-salary
// columns stay 0 either way. Event 600 with inss 1, irrf 1, ferias 1 therefore ends in 0, 0, 1, 0,
// 0, 1, while event 700 with 1, 0, 0 ends in 1, 0, 0, 0, 0, 0. The description is pasted between
// quotes without escaping, so it must hold no apostrophe.
inline std::string Evento(int codigo, const char* descr, int tipo, int origem, int inss, int irrf, int ferias) {
  return "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, ORIGEMDADODIRF, INSSMENSAL, INSS13, INSSFERIAS, "
         "IRRFMENSAL, IRRF13, IRRFFERIAS) VALUES (" +
         std::to_string(codigo) + ", '" + descr + "', " + std::to_string(tipo) + ", " + std::to_string(origem) + ", " +
         std::to_string(ferias ? 0 : inss) + ", 0, " + std::to_string(ferias ? inss : 0) + ", " +
         std::to_string(ferias ? 0 : irrf) + ", 0, " + std::to_string(ferias ? irrf : 0) + ")";
}
// The value, base and reference are pasted as bare SQL, not as quoted text: the default becomes a
// real NULL and "-50.00" a negative number. The company is fixed at 1, so the contract and the
// period have to be ones of that company. Besides feeding Fixture, it gives the overflow test its
// extra row for event 1500.
inline std::string Calc(int contrato, int periodo, int evento, const char* valor, const char* base = "NULL",
                        const char* refer = "NULL") {
  return "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO, "
         "BASEEVENTO, REFEREVENTO) VALUES (1, " +
         std::to_string(contrato) + ", " + std::to_string(periodo) + ", " + std::to_string(evento) + ", " + valor +
         ", " + base + ", " + refer + ")";
}

// Rows come parents first: people before contracts, periods before the contracts' entries in them,
// receipts and the termination before their events. Keep that order when adding rows, or a
// database that enforces references would refuse them. Some gaps are deliberate input for the
// checks: contract 2 has no row in FUNCCARGO, its person has no birth date, schooling or PIS, and
// contract 1 has no payment date in period 102. They come out as zeros in the records, and the
// absent job also as a notice for each of the two months.
inline std::vector<std::string> Fixture() {
  // The transfer on 2024-02-01 splits contract 1: its January payroll and vacation go to the files
  // of establishment 1, its February ones to establishment 2. In the worker records the first stay
  // ends on 31012024, the day before the transfer, and the second has a zero end date. Period 103
  // points to period 999, which no row here creates, and that triggers the notice about the
  // complementary payroll. Event 1500 is defined but not calculated, so the ordinary run isn't
  // stopped by its four-digit code.
  return {
      "INSERT INTO CONTADOR (CODIGOCONT, NOMECONT, TIPOINSCR, INSCRFEDERAL) VALUES (1, 'ESCRITORIO', 2, "
      "'33333333000191')",
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, CODIGOTABINSS) VALUES (1, 'CLT', 1)",
      "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES (1, DATE '2024-01-01', "
      "0, 1412.00, 7.5)",
      "INSERT INTO FAIXAINSS (CODIGOTABINSS, DATAINICIAL, LIMITEDE, LIMITEATE, ALIQUOTA) VALUES (1, DATE '2024-01-01', "
      "1412.01, 7786.02, 14)",
      Evento(1, "SALÁRIO", 1, 1, 1, 1, 0),
      Evento(300, "DESCONTO VALE", 2, 1, 0, 0, 0),
      Evento(5020, "DIAS E HORAS", 5, 1, 0, 0, 0),
      Evento(5100, "BASE INSS", 5, 1, 1, 1, 0),
      Evento(600, "FÉRIAS", 1, 2, 1, 1, 1),
      Evento(700, "SALDO DE SALÁRIO", 1, 1, 1, 0, 0),
      Evento(1500, "EVENTO DE QUATRO DÍGITOS", 1, 1, 1, 1, 0),
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, GRAUINSTR, PISFUNC) VALUES "
      "(1, 'ANA SOUZA', '12345678909', DATE '1990-05-17', '07', '12345678901')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'BRUNO', '98765432100')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(1, 1, 1, 1, DATE '2020-03-02')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM) "
      "VALUES (1, 2, 2, 1, DATE '2023-01-10', DATE '2024-02-20')",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 1, DATE "
      "'2020-03-02', 1)",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 1, DATE "
      "'2024-02-01', 2)",
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 2, DATE "
      "'2023-01-10', 1)",
      "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 1, DATE "
      "'2020-03-02', 12)",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAFINALFOLHA) VALUES "
      "(1, 101, 1, DATE '2024-01-01', DATE '2024-01-31')",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAFINALFOLHA) VALUES "
      "(1, 102, 1, DATE '2024-02-01', DATE '2024-02-29')",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAFINALFOLHA, "
      "CODIGOPERCALCCOMPL) VALUES (1, 103, 7, DATE '2024-01-01', DATE '2024-01-31', 999)",
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA) "
      "VALUES (1, 1, 101, DATE '2024-01-31', DATE '2024-02-05')",
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) "
      "VALUES (1, 1, 102, DATE '2024-02-29')",
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA) "
      "VALUES (1, 2, 101, DATE '2024-01-31', DATE '2024-02-05')",
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA) "
      "VALUES (1, 2, 102, DATE '2024-02-20', DATE '2024-03-05')",
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATAPGTOFOLHA) "
      "VALUES (1, 2, 103, DATE '2024-01-31', DATE '2024-02-10')",
      Calc(1, 101, 1, "8000.00"),
      Calc(1, 101, 300, "-50.00"),
      Calc(1, 101, 5020, "0", "30", "220"),
      Calc(1, 101, 5100, "123.45"),
      Calc(1, 102, 1, "3000.00"),
      Calc(2, 101, 1, "1500.00"),
      Calc(2, 102, 1, "1000.00"),
      Calc(2, 103, 1, "100.00"),
      "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "DATAFINALFERIAS, DATAPGTO) VALUES (1, 1, DATE '2022-03-02', DATE '2024-01-10', 1, DATE '2024-01-19', "
      "DATE '2024-01-08')",
      "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "DATAFINALFERIAS, DATAPGTO) VALUES (1, 1, DATE '2023-03-02', DATE '2024-02-12', 1, DATE '2024-02-21', "
      "DATE '2024-02-09')",
      "INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "CODIGOEVENTO, VALOREVENTO) VALUES (1, 1, DATE '2022-03-02', DATE '2024-01-10', 1, 600, 1000)",
      "INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, "
      "CODIGOEVENTO, VALOREVENTO) VALUES (1, 1, DATE '2023-03-02', DATE '2024-02-12', 1, 600, 2000)",
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC) VALUES "
      "(1, 2, 0, DATE '2024-02-20', DATE '2024-02-28')",
      "INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO) VALUES "
      "(1, 2, 0, 700, 900)",
  };
}

// Record pieces, as the layouts list them.
inline std::string Resumo(const char* tipo, const char* contrato, const char* compet, const char* pgto,
                          const char* cargo, const char* base, const char* refer, const char* irrf, const char* inss) {
  // Widths are 1 + 12 + 8 + 8 + 7 + 3 + 3 + 17 + 17 = 76, the length the macro checks for .481.
  // Both amounts are in cents, income tax base first. The 8000.00 of contract 1 gives 800000
  // there, but 778602 for INSS, cut at the top bracket limit of 7786.02. For contract 2 the
  // January payroll and its complement add up to 1500.00 + 100.00 = 160000 under the later payment
  // date, 10022024. Its termination shows 0 and 90000, because event 700 counts for INSS only.
  return std::string(tipo) + contrato + compet + pgto + cargo + base + refer + irrf + inss;
}
// The date argument doesn't mean the same for each record type: payroll items carry the first day
// of the month, vacation items the first day of the vacation (10012024) and termination items the
// termination date (20022024). The matching Resumo lines use the first of the month in all three
// cases.
inline std::string Item(const char* tipo, const char* contrato, const char* compet, const char* evento,
                        const char* valor, const char* pd, const char* irrf, const char* inss) {
  // Widths are 1 + 12 + 8 + 3 + 17 + 1 + 1 + 1 = 44. The three places for the event explain why
  // code 1500 can't be written. A negative amount gives its first place to the sign, so -50.00 is
  // a minus followed by sixteen digits ending in 5000. Events 5020 and 5100, both of type 5, get
  // no item of their own; 5020 shows up only as the 030 and 220 of the summary.
  return std::string(tipo) + contrato + compet + evento + valor + pd + irrf + inss;
}
// Pads by bytes, and s must not be longer than n: the subtraction is unsigned and would wrap to a
// huge count. An accented letter takes two bytes in UTF-8 but one place in the file, so padding
// "SALÁRIO" directly would come out one blank short. The expectations therefore pad the plain
// "SALARIO" to 45 first and then swap the byte at index 3 for the two bytes of the accented
// letter, which makes 46 bytes here and 45 in CP1252.
inline std::string Nome(const std::string& s, std::size_t n) { return s + std::string(n - s.size(), ' '); }

// Everything the macro's tests call unqualified, such as Rodar, Base and pasta_, comes from this
// class or its base, so a fixture passed to the macro has to derive from it. The members are
// protected, which is enough because TEST_F makes each test a subclass.
class CasosPortaria42 : public teste_tela_pasta::TelaComPastaFixture {
 protected:
  CasosPortaria42() : TelaComPastaFixture("portaria42", &Fixture) {}

  // A complete set of answers that passes the screen's checks. The refusal tests change one
  // control at a time through Com, so each message can be traced to that single change.
  TValores Base() const {
    return {{"DataIni", "01/2024"}, {"DataFin", "02/2024"}, {"CodigoGrupoProc", ""}, {"Empresas", "1"},
            {"pResponsavel", "1"},  {"PastaArq", pasta_.string()}};
  }
  // Checks then runs; the tree's lines and the refusal ("" when none).
  std::pair<std::vector<std::string>, std::string> Rodar(const TValores& valores) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPInstrucaoNormativa89");
    // The factory hands back a plain component, while validation, execution and the message tree
    // belong to the derived type. The cast gives null when the created object is of another type.
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    std::vector<std::string> linhas;
    std::string erro;
    if (!t) {
      // ADD_FAILURE is used because the ASSERT macros return without a value and can't stand in a
      // method that returns one. The text also goes into the refusal, so a test expecting an empty
      // one fails there too.
      ADD_FAILURE() << "sem tela";
      return {linhas, "sem tela"};
    }
    // All controls are set before validation, since the checks compare them with each other, as
    // with the initial and final dates.
    for (const auto& [a, v] : valores) t->SetControlValues(a, v);
    // Both calls share one try block, so a refusal thrown by ValidarDado skips Executar and
    // nothing gets written. A failure during execution can take another way: for event 1500 the
    // tests expect an empty refusal and a tree line that starts with 0. A test should therefore
    // look at both halves of the pair.
    try {
      t->ValidarDado();
      t->Executar();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    // This is a reference into the screen's own tree, so it can be used only until the screen is
    // destroyed below.
    const pl::TnListaMensagem& arvore = t->MsgTreeProprio();
    // A std::function rather than auto, because the lambda has to call itself by name.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      for (pl::TnNoMsg f : arvore.Filhos(id)) {
        // The message type goes in front of the text, so one string comparison covers both: a
        // notice reads "1 Cargo não encontrado..." and the closing message "5 Geração...".
        linhas.push_back(std::to_string(arvore.No(f)->Tipo) + " " + arvore.No(f)->Texto);
        // Descending right after adding the node puts each parent before its children and keeps
        // siblings in tree order, the order the expected lists rely on.
        visitar(f);
      }
    };
    // Starts from id 0, the root, whose own text is not added. A tree without messages gives an
    // empty list.
    visitar(0);
    // Must come after the walk. The lines are copies, so they stay valid once the screen is gone.
    pl::DestruirDMDefinitivo(dm);
    return {linhas, erro};
  }
  std::set<std::string> Arquivos() const {
    // A directory is listed in no fixed order, and the set makes the comparison independent of it.
    // Everything in the folder is included, so a leftover temporary or half-written file would
    // also show up and fail the test.
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta_)) r.insert(e.path().filename().string());
    return r;
  }
  // The records of a file, read from CP1252 (CR LF ends checked).
  std::vector<std::string> Registros(const std::string& nome) const {
    // Binary mode matters on Windows, where text mode would turn CR LF into LF and the check on
    // line ends would see none. A file that can't be opened reads as empty and gives no records,
    // the same as an empty file.
    std::ifstream f(pasta_ / nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string b = s.str();
    std::vector<std::string> r;
    std::size_t i = 0;
    // After a final CR LF the index equals the size and the loop ends, so a well-formed file gives
    // no extra empty record. Two line ends in a row do give an empty one.
    while (i < b.size()) {
      const auto j = b.find("\r\n", i);
      // Only the full pair ends a record; a lone LF stays inside it and spoils the comparison. A
      // tail without the pair is kept and marked, so "antigo" comes back as "antigo<sem CR LF>",
      // which is how the overflow test proves that the earlier file was left untouched.
      if (j == std::string::npos) {
        r.push_back(pl::Cp1252ToUtf8(b.substr(i)) + "<sem CR LF>");
        break;
      }
      r.push_back(pl::Cp1252ToUtf8(b.substr(i, j - i)));
      // Skips both bytes of the line end.
      i = j + 2;
    }
    return r;
  }
};

}  // namespace teste_portaria42

// Defines four tests for the fixture F. Every line but the last must end in a backslash, and
// comments inside need the block form, since a // comment would swallow the lines joined after it.
// The first test also converts each record back to CP1252 before measuring it, because accented
// letters make the UTF-8 text longer than the record in the file. The second expects a code that
// doesn't fit to leave the folder as it was, old file included. The last two tell apart the
// reasons for writing nothing: no calculation, no establishment history, no event the declaration
// takes.
#define CASOS_PORTARIA42(F)                                                                                         \
  TEST_F(F, QuatroArquivosCampoACampo) {                                                                            \
    using namespace teste_portaria42;                                                                               \
    const auto [linhas, erro] = Rodar(Base());                                                                      \
    EXPECT_EQ(erro, "");                                                                                            \
    EXPECT_EQ(linhas,                                                                                               \
              (std::vector<std::string>{                                                                            \
                  "1 Folha complementar sem período complementado de folha mensal ou de 13º salário: declarada "    \
                  "como folha mensal (empresa 1, contrato 2, competência 01/2024)",                                 \
                  "1 Cargo não encontrado: declarado como 0000000 (empresa 1, contrato 2, competência 01/2024)",    \
                  "1 Cargo não encontrado: declarado como 0000000 (empresa 1, contrato 2, competência 02/2024)",    \
                  "5 Geração da Portaria INSS/DIREP nº 42, Concluída! " + pasta_.string() +                         \
                      ": 8 arquivo(s) gravado(s)."}));                                                                \
    EXPECT_EQ(Arquivos(), (std::set<std::string>{"00010001.481", "00010001.482", "00010001.491", "00010001.497",   \
                                                 "00010002.481", "00010002.482", "00010002.491", "00010002.497"}));  \
    const char* c1 = "000000000001";                                                                                \
    const char* c2 = "000000000002";                                                                                \
    /* establishment 1: January payroll (INSS above the ceiling, event 5020), January vacation; contract 2's */   \
    /* payroll and complementary payroll in one group, its February payroll left out by the termination */         \
    EXPECT_EQ(Registros("00010001.481"),                                                                            \
              (std::vector<std::string>{                                                                            \
                  Resumo("1", c1, "01012024", "05022024", "0000012", "030", "220", "00000000000800000",             \
                         "00000000000778602"),                                                                      \
                  Resumo("3", c1, "01012024", "08012024", "0000012", "000", "000", "00000000000100000",             \
                         "00000000000100000"),                                                                      \
                  Resumo("1", c2, "01012024", "10022024", "0000000", "000", "000", "00000000000160000",             \
                         "00000000000160000"),                                                                      \
                  Resumo("4", c2, "01022024", "28022024", "0000000", "000", "000", "00000000000000000",             \
                         "00000000000090000")}));                                                                   \
    EXPECT_EQ(Registros("00010001.482"),                                                                            \
              (std::vector<std::string>{                                                                            \
                  Item("1", c1, "01012024", "001", "00000000000800000", "P", "S", "S"),                             \
                  Item("1", c1, "01012024", "300", "-0000000000005000", "D", "N", "N"),                             \
                  Item("3", c1, "10012024", "600", "00000000000100000", "P", "S", "S"),                             \
                  Item("1", c2, "01012024", "001", "00000000000150000", "P", "S", "S"),                             \
                  Item("1", c2, "01012024", "001", "00000000000010000", "P", "S", "S"),                             \
                  Item("4", c2, "20022024", "700", "00000000000090000", "P", "N", "S")}));                          \
    EXPECT_EQ(Registros("00010001.491"),                                                                            \
              (std::vector<std::string>{                                                                            \
                  std::string("02032020") + c1 + "   " + "12345678909" + "12345678901" + "07" +                     \
                      Nome("ANA SOUZA", 70) + "17051990" + "02032020" + "31012024",                                \
                  std::string("10012023") + c2 + "   " + "98765432100" + "00000000000" + "00" + Nome("BRUNO", 70) + \
                      "00000000" + "10012023" + "20022024"}));                                                      \
    EXPECT_EQ(Registros("00010001.497"),                                                                            \
              (std::vector<std::string>{"01012024001" + Nome("SALARIO", 45).replace(3, 1, "\xC3\x81"),              \
                                        "01012024300" + Nome("DESCONTO VALE", 45),                                  \
                                        "01012024600" + Nome("FERIAS", 45).replace(1, 1, "\xC3\x89"),               \
                                        "01012024700" + Nome("SALDO DE SALARIO", 45).replace(12, 1, "\xC3\x81")})); \
    /* establishment 2: February payroll without payment date, February vacation, the worker again */             \
    EXPECT_EQ(Registros("00010002.481"),                                                                            \
              (std::vector<std::string>{                                                                            \
                  Resumo("1", c1, "01022024", "00000000", "0000012", "000", "000", "00000000000300000",             \
                         "00000000000300000"),                                                                      \
                  Resumo("3", c1, "01022024", "09022024", "0000012", "000", "000", "00000000000200000",             \
                         "00000000000200000")}));                                                                   \
    EXPECT_EQ(Registros("00010002.482"),                                                                            \
              (std::vector<std::string>{Item("1", c1, "01022024", "001", "00000000000300000", "P", "S", "S"),       \
                                        Item("3", c1, "12022024", "600", "00000000000200000", "P", "S", "S")}));    \
    EXPECT_EQ(Registros("00010002.491"),                                                                            \
              (std::vector<std::string>{std::string("02032020") + c1 + "   " + "12345678909" + "12345678901" +      \
                                        "07" + Nome("ANA SOUZA", 70) + "17051990" + "01022024" + "00000000"}));     \
    EXPECT_EQ(Registros("00010002.497").size(), 2u);                                                                \
    for (const std::string& n : Arquivos())                                                                          \
      for (const std::string& r : Registros(n)) {                                                                   \
        const std::size_t esperado = n.ends_with(".481") ? 76 : n.ends_with(".482") ? 44 : n.ends_with(".491") ? 141 : 56; \
        EXPECT_EQ(pl::Utf8ToCp1252(r).size(), esperado) << n << ": " << r;                                          \
      }                                                                                                             \
  }                                                                                                                 \
  TEST_F(F, CodigoQueNaoCabeParaOArquivoSemDeixarArquivos) {                                                        \
    { std::ofstream(pasta_ / "00010001.481") << "antigo"; }                                                         \
    pl::ExecutarSQLDireto(teste_portaria42::Calc(1, 101, 1500, "10.00"));                                           \
    const auto [linhas, erro] = Rodar(Base());                                                                      \
    EXPECT_EQ(erro, "");                                                                                            \
    ASSERT_FALSE(linhas.empty());                                                                                   \
    EXPECT_EQ(linhas.back(),                                                                                        \
              "0 Processo concluído com falha: Arquivo .482 (itens da folha): o campo código do evento não "        \
              "comporta o código 1500 (empresa 1, estabelecimento 1)");                                             \
    EXPECT_EQ(Arquivos(), std::set<std::string>{"00010001.481"});                                                   \
    EXPECT_EQ(Registros("00010001.481"), std::vector<std::string>{"antigo<sem CR LF>"});                            \
  }                                                                                                                 \
  TEST_F(F, ChecagensFaixaVaziaEResponsavel) {                                                                      \
    auto r = Rodar(Com(Base(), {{"DataFin", ""}}));                                                                 \
    EXPECT_EQ(r.second, "Data final não pode ser menor que a data inicial!");                                       \
    r = Rodar(Com(Base(), {{"DataIni", "03/2024"}}));                                                               \
    EXPECT_EQ(r.second, "Data final não pode ser menor que a data inicial!");                                       \
    r = Rodar(Com(Base(), {{"DataIni", ""}}));                                                                      \
    EXPECT_EQ(r.second, "Data Inicial não pode ser vazia!");                                                        \
    r = Rodar(Com(Base(), {{"PastaArq", ""}}));                                                                     \
    EXPECT_EQ(r.second, "Favor Informar a Pasta de Geração do Arquivo!");                                           \
    r = Rodar(Com(Base(), {{"pResponsavel", "9"}}));                                                                \
    EXPECT_EQ(r.second, "Falta informar o responsável pela entrega da Portaria INSS/DIREP nº 42!");                 \
    EXPECT_TRUE(Arquivos().empty());                                                                                \
    r = Rodar(Com(Base(), {{"DataIni", "06/2024"}, {"DataFin", "06/2024"}, {"PastaArq", pasta_.string() + "\\"}})); \
    EXPECT_EQ(r.second, "");                                                                                        \
    /* nothing calculated in June: nothing written, and the notice says why */                                  \
    EXPECT_EQ(r.first, std::vector<std::string>{"1 Nenhum arquivo da Portaria INSS/DIREP nº 42 gerado: não há "   \
                                                "folha, férias nem rescisão calculadas de 06/2024 a 06/2024 para " \
                                                "as empresas selecionadas."});                                      \
    EXPECT_TRUE(Arquivos().empty());                                                                                \
  }                                                                                                                 \
  /* Calculated, but nothing the declaration takes: the notice says which, not that nothing was calculated. */      \
  TEST_F(F, CalculadoSemEventoDaDeclaracaoDizPorque) {                                                              \
    pl::ExecutarSQLDireto("DELETE FROM FUNCLOCAL");                                                                 \
    auto r = Rodar(Base());                                                                                         \
    EXPECT_EQ(r.second, "");                                                                                        \
    EXPECT_EQ(r.first, std::vector<std::string>{"1 Nenhum arquivo da Portaria INSS/DIREP nº 42 gerado: os "         \
                                                "contratos com eventos calculados de 01/2024 a 02/2024 não têm "    \
                                                "histórico de estabelecimento (local) nas empresas selecionadas."});\
    pl::ExecutarSQLDireto("UPDATE EVENTO SET ORIGEMDADODIRF = NULL");                                               \
    r = Rodar(Base());                                                                                              \
    EXPECT_EQ(r.second, "");                                                                                        \
    ASSERT_EQ(r.first.size(), 1u);                                                                                  \
    EXPECT_NE(r.first[0].find("há cálculo de 01/2024 a 02/2024 nas empresas selecionadas, mas nenhum evento "       \
                             "calculado"),                                                                          \
              std::string::npos)                                                                                    \
        << r.first[0];                                                                                              \
    EXPECT_TRUE(Arquivos().empty());                                                                                \
  }
