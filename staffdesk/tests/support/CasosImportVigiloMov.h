/*
 * Runs the movement import over a semicolon-separated text file and checks the variable events it
 * stores, the messages it shows and the error file it leaves beside the input. Rodar writes the
 * file, fills the screen with default values that a test can override, and returns the exception
 * and the top messages; Linhas and Erros then read the two results. Lines the import rejects go to
 * the error file while the good ones are stored, but a failure of the database undoes the whole
 * run. The last test reaches the same import through the download screen, with KlemPasta standing
 * for the remote service.
 */
#pragma once
// The time clock's movement import: company 12 with contract 345, events
// 101 (reference in minutes) and 102 (reference kind 4, in hours), the
// outside code 900 related to event 101, calculation period 7.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Cp1252.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/net/KlemAPI.h"
#include "platform/ui/Dialogos.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_vigilo_mov {

// Event 101 is of reference kind 1 and 102 of kind 4, so the same reference is stored differently
// for each. Codes 555 and 901 and contract 346 are absent on purpose: the tests use them as
// unknown ones.
inline std::vector<std::string> Fixture() {
  return {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (12, 'Doze')",
      "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')",
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) VALUES "
      "(12, 345, 1, 1, DATE '2020-01-01')",
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (101, 'Horas', 1)",
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (102, 'Horas em horas', 4)",
      "INSERT INTO EVENTORELAC (CODIGOEVENTOOUTRO, CODIGOEVENTO) VALUES ('900', 101)",
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (12, 7, 1, DATE '2025-03-01')",
  };
}

class ImportVigiloMovFixture : public teste_tela_pasta::TelaComPastaFixture,
                               public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  ImportVigiloMovFixture() : TelaComPastaFixture("vigilomov", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }

  // Values in extra take the place of the defaults of the same name, as when a test asks for
  // another layout. The default is layout 2, period 7, replacing an event already stored.
  std::vector<std::string> Rodar(const std::string& conteudo, const TValores& extra) {
    // The input is written in code page 1252, and it is written even when extra names another
    // file.
    pl::GravarConteudoEmArquivo(Arquivo(), pl::Utf8ToCp1252(conteudo));
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPImportVigiloMov");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    for (const auto& [a, v] :
         Com({{"TipoLayout", "2"}, {"CodigoPerCalculo", "7"}, {"QuandoEncontrar", "1"}, {"NomeArq", Arquivo()}}, extra))
      t->SetControlValues(a, v);
    std::vector<std::string> r;
    try {
      t->Executar();
    } catch (const std::exception& e) {
      r.push_back(std::string("erro ") + e.what());
    }
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    // Only the first level of the tree is returned, each entry with its kind in front; 5 goes with
    // the success message and 1 with the notice of an error file.
    for (pl::TnNoMsg f : arv.Filhos(0)) r.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
    pl::DestruirDMDefinitivo(dm);
    return r;
  }
  std::string Arquivo() const { return (pasta_ / "mov.txt").string(); }
  // The suffix is appended to the full input name, extension included, giving "mov.txtErros de
  // Integração.txt". The content is converted back from code page 1252 so that it can be compared
  // with the literals here.
  std::string Erros() const { return pl::Cp1252ToUtf8(pl::LerArquivo(Arquivo() + "Erros de Integração.txt")); }
  static std::string Linhas() {
    // Column 2 is SEQ, so rows come in the order of their numbers. A row reads "event/sequence
    // reference value origin; ", as in "101/1 510 150 3; ".
    auto ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, SEQ, REFEREVENTO, VALOREVENTO, ORIGEMDADO FROM EVENTOVARIAVEL "
                              "ORDER BY 2");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + " " + ds->Fields(2)->AsString() + " " +
           ds->Fields(3)->AsString() + " " + ds->Fields(4)->AsString() + "; ";
    return r;
  }
};

TEST_P(ImportVigiloMovFixture, VigiloMovLeiautesEConversao) {
  // 830 is 8 h 30 min, hence 510 minutes for event 101, while event 102 counts hours and expects
  // 9. The amount 15000 has two implied decimals and gives 150. The empty line and the leading
  // blanks do no harm.
  auto r = Rodar("12;345;101;830;15000\r\n\r\n  12;345;102;830;15000\r\n", {});
  EXPECT_EQ(r, (std::vector<std::string>{"5 Processo Finalizado com Sucesso!"}));
  EXPECT_EQ(Linhas(), "101/1 510 150 3; 102/2 9 150 3; ");
  pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
  // Layout 3 has no value column and takes decimal hours: 7,25 * 60 = 435, with value 0. The last
  // line needs no line end.
  Rodar("12;345;101;7,25", {{"TipoLayout", "3"}});
  EXPECT_EQ(Linhas(), "101/1 435 0 3; ");
  pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
  // Layout 1 has columns the import skips, filled here with x, y and z. 0100 is one hour, 60
  // minutes, and 1050 is 10,50.
  Rodar("x;12;y;345;101;z;0100;1050\r\n", {{"TipoLayout", "1"}});
  EXPECT_EQ(Linhas(), "101/1 60 10,5 3; ");
  // The outside code through the relation.
  pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
  // 900 is turned into event 101 and 901 has no relation. The line with 901 is rejected without
  // holding back the first.
  r = Rodar("12;345;900;0100;100\r\n12;345;901;0100;100\r\n", {{"UsaEventoRelac", "1"}});
  EXPECT_EQ(Linhas(), "101/1 60 1 3; ");
  EXPECT_NE(Erros().find("Erro na Linha Origem: 2 - Evento Outro Sistema não cadastrado no Relacionamento - Evento: 901"),
            std::string::npos);
}

TEST_P(ImportVigiloMovFixture, VigiloMovLinhasRecusadas) {
  // Each of the first six lines is wrong in one place and only the seventh is good. Contract 0
  // counts as a layout error, whereas 346 is well formed but not registered. An empty reference or
  // value is rejected too, not taken as zero.
  const auto r = Rodar("1X;345;101;830;100\r\n12;346;101;830;100\r\n12;345;555;830;100\r\n12;0;101;1;1\r\n"
                       "12;345;101;;100\r\n12;345;101;0100;\r\n12;345;101;0100;100\r\n",
                       {});
  EXPECT_EQ(Erros(),
            "Verifique os problemas abaixo e importe a movimentação novamente.\r\n" + std::string(65, '=') +
                "\r\n"
                "Erro na Linha Origem: 1 - Leiaute - 1ª Coluna - Código da Empresa\r\n"
                "Erro na Linha Origem: 2 - Funcionário não cadastrado - Empresa: 12 - Funcionário: 346\r\n"
                "Erro na Linha Origem: 3 - Evento não cadastrado - Evento: 555\r\n"
                "Erro na Linha Origem: 4 - Leiaute - 2ª Coluna - Código do Funcionário\r\n"
                "Erro na Linha Origem: 5 - Leiaute - 4ª Coluna - Referência do Evento\r\n"
                "Erro na Linha Origem: 6 - Leiaute - 5ª Coluna - Valor do Evento\r\n");
  EXPECT_EQ(Linhas(), "101/1 60 1 3; ");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].rfind("1 Arquivo de erros: ", 0), 0u) << r[0];
  // Rodar still writes mov.txt, so the missing file has to be a different name.
  EXPECT_EQ(Rodar("", {{"NomeArq", Arquivo() + ".nao"}}),
            (std::vector<std::string>{"erro Arquivo não encontrado."}));
}

// An event already stored: replaced, kept or summed.
TEST_P(ImportVigiloMovFixture, VigiloMovQuandoEncontrar) {
  const char* existente =
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, REFEREVENTO, "
      "VALOREVENTO, ORIGEMDADO) VALUES (12, 345, 7, 101, 4, 60, 10, 2)";
  // The line brings 120 minutes and 20,00 to a row of 60 and 10 with number 4. Replacing gives a
  // new row numbered 5, keeping leaves number 4 and its origin 2, and summing gives 180 and 30,
  // again as number 5 with origin 3.
  const std::pair<const char*, const char*> casos[] = {
      {"1", "101/5 120 20 3; "}, {"2", "101/4 60 10 2; "}, {"3", "101/5 180 30 3; "}};
  for (const auto& [quando, esperado] : casos) {
    pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
    pl::ExecutarSQLDireto(existente);
    Rodar("12;345;101;0200;2000\r\n", {{"QuandoEncontrar", quando}});
    EXPECT_EQ(Linhas(), esperado) << quando;
  }
}

// A run whose sequence numbers pass 32,767 (a big company's month) stores
// every row.
TEST_P(ImportVigiloMovFixture, VigiloMovSequenciaAlta) {
  // The stored row is of event 102, which the file does not bring, so it is neither replaced nor
  // summed and only sets the starting number. The two lines then take 32767 and 32768, the second
  // beyond a signed 16-bit integer.
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, REFEREVENTO, "
      "VALOREVENTO, ORIGEMDADO) VALUES (12, 345, 7, 102, 32766, 60, 10, 2)");
  pl::ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, REFEREVENTO) VALUES (103, 'Extra', 1)");
  const auto r = Rodar("12;345;101;0100;100\r\n12;345;103;0200;200\r\n", {});
  EXPECT_EQ(r.back(), "5 Processo Finalizado com Sucesso!");
  EXPECT_EQ(Linhas(), "102/32766 60 10 2; 101/32767 60 1 3; 103/32768 120 2 3; ") << r.front();
}

// A row the database refuses undoes the whole run; the error file keeps the
// lines rejected before it.
TEST_P(ImportVigiloMovFixture, VigiloMovFalhaDesfazTudo) {
  const auto r = Rodar("12;345;101;0100;100\r\n1X;345;101;0100;100\r\n12;345;102;0100;99999999999999999999\r\n", {});
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.front().rfind("erro ", 0), 0u) << r.front();
  EXPECT_EQ(Linhas(), "");
  EXPECT_NE(Erros().find("Erro na Linha Origem: 2 - Leiaute - 1ª Coluna - Código da Empresa"), std::string::npos)
      << Erros();
}

// A Klem client over a local folder: every file of the folder is one
// downloaded file, keyed by its name.
class KlemPasta : public pl::TnKlemAPIController {
 public:
  // The object visto points to is not owned and must outlive the client: the screen owns the
  // client, and the test reads the request after the screen is gone.
  explicit KlemPasta(std::string pasta, pl::TRecordParametrosKlem* visto) : pasta_(std::move(pasta)), visto_(visto) {}
  void SetRecordKlem(const pl::TRecordParametrosKlem& r) override { r_ = r; }
  const pl::TRecordParametrosKlem& GetRecordKlem() const override { return r_; }
  void BaixarArquivos() override {
    *visto_ = r_;
    // directory_iterator gives the entries in no fixed order, so "last" can only mean the last key
    // and not the last file found.
    for (const auto& e : std::filesystem::directory_iterator(pasta_))
      r_.Arquivos[e.path().filename().string()] = {e.path().filename().string(), 0, e.path().string()};
  }

 private:
  std::string pasta_;
  pl::TRecordParametrosKlem r_;
  pl::TRecordParametrosKlem* visto_;
};

// Of the files keyed A, B and C only C is imported, with the movement
// import's messages in this screen's tree; none gives the dialog.
TEST_P(ImportVigiloMovFixture, VigiloMovKlemSoOUltimoArquivo) {
  const auto klem = pasta_ / "klem";
  std::filesystem::create_directories(klem);
  // C is written first, so that the order of creation differs from the order of the names. Its
  // 0300 gives 180 minutes, a result neither A nor B could give.
  pl::GravarConteudoEmArquivo((klem / "C").string(), "12;345;101;0300;300\r\n");
  pl::GravarConteudoEmArquivo((klem / "A").string(), "12;345;101;0100;100\r\n");
  pl::GravarConteudoEmArquivo((klem / "B").string(), "12;345;101;0200;200\r\n");
  pl::TRecordParametrosKlem visto;
  // The factory holds references to the locals klem and visto, so it is unregistered at the end of
  // the test.
  pl::RegistrarFabricaKlem([&]() { return std::make_unique<KlemPasta>(klem.string(), &visto); });
  // This screen gets no file name and shares no defaults with the fixture's Rodar, hence a runner
  // of its own.
  auto rodar = [&]() {
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPImportKlemVigiloMov");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    for (const auto& [a, v] : TValores{{"TipoLayout", "2"}, {"CodigoEmpresa", "12"}, {"CodigoPerCalculo", "7"}})
      t->SetControlValues(a, v);
    std::vector<std::string> r;
    try {
      t->Executar();
    } catch (const std::exception& e) {
      r.push_back(std::string("erro ") + e.what());
    }
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    for (pl::TnNoMsg f : arv.Filhos(0)) r.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
    pl::DestruirDMDefinitivo(dm);
    return r;
  };
  EXPECT_EQ(rodar(), (std::vector<std::string>{"5 Processo Finalizado com Sucesso!"}));
  EXPECT_EQ(Linhas(), "101/1 180 3 3; ");
  EXPECT_EQ(visto.Tipo, 2);
  EXPECT_EQ(visto.CodigoEmpresa, "12");
  EXPECT_EQ(visto.Codigos, (std::vector<std::string>{"700"}));
  // No file for the period.
  std::filesystem::remove_all(klem);
  // The folder is emptied but must exist, because directory_iterator throws on a missing one and
  // the test would then see an error instead of the dialog.
  std::filesystem::create_directories(klem);
  std::vector<std::string> dialogos;
  pl::TnRespostasDialogo::Instancia().SetRegistro([&](const pl::TnRegistroDialogo& d) { dialogos.push_back(d.Texto); });
  pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL");
  // Having nothing to import is no error: the tree stays empty and the user learns it from the
  // dialog alone.
  EXPECT_TRUE(rodar().empty());
  pl::TnRespostasDialogo::Instancia().SetRegistro({});
  EXPECT_EQ(dialogos, (std::vector<std::string>{"Não existem arquivos para importar com o filtro selecionado"}));
  EXPECT_EQ(Linhas(), "");
  pl::RegistrarFabricaKlem({});
}

}  // namespace teste_vigilo_mov
