/*
 * Runs the Super Simples text export through the real screen class and compares the written file,
 * the messages and the error text. Rodar creates the screen, fills its panel, runs it and copies
 * the results out before destroying it, so the tests work on plain strings. The file name depends
 * on the current day, and the answers to dialogues come from a shared instance. As these are
 * TEST_P bodies, the header belongs in one source file of a program, which must also instantiate
 * the suite with the connection kinds.
 */
#pragma once
// The Super Simples analysis file on a test double of the analysis process: company
// 1 with two establishments (1180 and 54.50 a month), company 2 with a
// negative total, company 3 without an establishment row.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/AnaliseSuperSimplesDuplo.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_super_simples {

// Handed to the base fixture by address, so its signature has to stay as it is.
inline std::vector<std::string> SemLinhas() { return {}; }

class AnaliseSuperSimplesFixture : public teste_tela_pasta::TelaComPastaFixture,
                                   public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  AnaliseSuperSimplesFixture() : TelaComPastaFixture("supersimples", &SemLinhas) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    TelaComPastaFixture::TearDown();
  }

  struct Resultado {
    std::vector<std::string> msgs;  // the framework's list
    std::vector<std::string> arvore;
    std::string erro;
  };
  // Gives back whatever the run left behind, failures included: an exception becomes text in erro,
  // so DestruirDMDefinitivo is still reached. An empty pasta means the fixture's own folder.
  Resultado Rodar(const TValores& extra, std::string pasta = {}) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPAnaliseSuperSimplesTxt");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    for (const auto& [a, v] : Com({{"pCompetIni", "01/2025"}, {"pCompetFim", "02/2025"},
                                   {"PastaArq", pasta.empty() ? pasta_.string() : pasta}},
                                  extra))
      t->SetControlValues(a, v);
    Resultado r;
    try {
      t->Executar();
    } catch (const std::exception& e) {
      r.erro = e.what();
    }
    // Each entry becomes its kind, a space and the text, such as "4 Operação cancelada pelo
    // Usuário!". For the tree, only the nodes directly under the root are taken.
    for (const auto& [k, m] : t->MsgLista()) r.msgs.push_back(std::to_string(k) + " " + m);
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    for (pl::TnNoMsg f : arv.Filhos(0)) r.arvore.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
    pl::DestruirDMDefinitivo(dm);
    return r;
  }
  std::string Nome() const { return "AnaliseSuperSimples" + pl::FormatDateTime("ddmmyyyy", pl::Now()) + ".txt"; }
  // Needs the same folder that was given to Rodar; the bar is added when missing.
  std::string Caminho(const std::string& pasta = {}) const {
    return pl::IncluirBarraFinal(pasta.empty() ? pasta_.string() : pasta) + Nome();
  }
};

TEST_P(AnaliseSuperSimplesFixture, SuperSimplesLinhasPorEmpresaEMes) {
  const auto r = Rodar({});
  ASSERT_EQ(r.erro, "");
  // The two establishments of company 1 add up to one line a month, 1180 + 54.50 = 1234.50. The
  // CNPJ is right-aligned on 14 positions, hence two leading blanks for a 12-character one, and a
  // company without an establishment row gets 14 zeros.
  EXPECT_EQ(pl::LerArquivo(Caminho()),
            "  123456000191,012025,1234.50\r\n"
            "  123456000191,022025,1234.50\r\n"
            "22222222000191,012025,-10.00\r\n"
            "22222222000191,022025,-10.00\r\n"
            "00000000000000,012025,7.00\r\n");
  ASSERT_EQ(r.arvore.size(), 1u);
  EXPECT_EQ(r.arvore[0], "5 Processo concluído com sucesso! " + Caminho());
  // Nothing selected: an empty file and the notice.
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
  // The first run left a file of the same name, so this one needs the "Sim" to replace it. Company
  // 9 has no data.
  const auto vazio = Rodar({{"pCodigoEmpresa", "9"}});
  EXPECT_EQ(vazio.erro, "");
  EXPECT_EQ(pl::LerArquivo(Caminho()), "");
  EXPECT_EQ(vazio.arvore.size(), 1u);
}

// The clerk's "Não" to the replace or create question ends the run: no
// file touched, no folder made.
TEST_P(AnaliseSuperSimplesFixture, SuperSimplesPerguntasRespondidasNao) {
  pl::GravarConteudoEmArquivo(Caminho(), "anterior\r\n");
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Não");
  pl::TnRespostasDialogo::Instancia().Adicionar("não existe, deseja criar", "Não");
  auto r = Rodar({});
  EXPECT_EQ(r.erro, "");
  // A refusal is no exception: it leaves erro empty and puts the cancel text in the framework's
  // list, with nothing in the tree.
  EXPECT_EQ(r.msgs, (std::vector<std::string>{"4 Operação cancelada pelo Usuário!"}));
  EXPECT_TRUE(r.arvore.empty());
  EXPECT_EQ(pl::LerArquivo(Caminho()), "anterior\r\n");
  const std::string nova = (pasta_ / "nova" / "sub").string();
  r = Rodar({}, nova);
  EXPECT_EQ(r.msgs, (std::vector<std::string>{"4 Operação cancelada pelo Usuário!"}));
  EXPECT_FALSE(std::filesystem::exists(nova));
  // Drops the earlier "Não" answers, so that the "Sim" is the one found. Both missing folder
  // levels are then created.
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("não existe, deseja criar", "Sim");
  r = Rodar({}, nova);
  EXPECT_EQ(r.erro, "");
  EXPECT_TRUE(pl::ArquivoExiste(Caminho(nova)));
}

// A failing write leaves the earlier file as it was and gives no notice.
TEST_P(AnaliseSuperSimplesFixture, SuperSimplesFalhaMantemArquivoAnterior) {
  pl::GravarConteudoEmArquivo(Caminho(), "anterior\r\n");
  pl::TnRespostasDialogo::Instancia().Adicionar("já existe", "Sim");
  pl::SimularErroGravacao(ENOSPC);
  const auto r = Rodar({});
  // Switched off straight after the run, before the checks. Rodar turns the write error into text,
  // so this line is reached.
  pl::SimularErroGravacao(0);
  EXPECT_NE(r.erro, "");
  EXPECT_TRUE(r.arvore.empty());
  EXPECT_EQ(pl::LerArquivo(Caminho()), "anterior\r\n");
  int arquivos = 0;
  // Counts regular files to show that the failed write left no partial or temporary file beside
  // the earlier one.
  for (const auto& e : std::filesystem::directory_iterator(pasta_)) arquivos += e.is_regular_file();
  EXPECT_EQ(arquivos, 1);
}

}  // namespace teste_super_simples
