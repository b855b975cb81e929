#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"

using namespace pl;

namespace {

std::string MensagemAoConectar(const TConfigConexao& cfg) {
  try {
    TnDMConexao con(cfg);
  } catch (const EDatabaseError& e) {
    return e.what();
  }
  return "";
}

TEST(Conexao, SettingsFromSpecAndIni) {
  TConfigConexao fb = TConfigConexao::DeEspecificacao("fb:/dados/folha.fdb");
  EXPECT_EQ(fb.Tipo, TTipoCon::FireBird);
  EXPECT_EQ(fb.Banco, "/dados/folha.fdb");
  TConfigConexao pg = TConfigConexao::DeEspecificacao("pg:\"host=servidor port=5433 dbname=folha\"");
  EXPECT_EQ(pg.Tipo, TTipoCon::PostgreSQL);
  EXPECT_EQ(pg.Banco, "host=servidor port=5433 dbname=folha");
  EXPECT_EQ(pg.Descricao(), "\"folha\" em servidor:5433");
  EXPECT_THROW(TConfigConexao::DeEspecificacao("/dados/folha.fdb"), Exception);
  EXPECT_THROW(TConfigConexao::DeEspecificacao("fb:"), Exception);

  std::filesystem::path ini = std::filesystem::temp_directory_path() / "folha-conexao-teste.ini";
  {
    std::ofstream f(ini);
    f << "[Principal]\nTipo=3\nBanco=host=db dbname=folha user=clerk\nSenha=segredo\n"
         "[Local]\ntipo=0\nbanco=/dados/local.fdb\n"
         "[Ruim]\nTipo=2\nBanco=x\n";
  }
  TConfigConexao primeira = TConfigConexao::DeIni(ini.string());
  EXPECT_EQ(primeira.Nome, "Principal");
  EXPECT_EQ(primeira.Tipo, TTipoCon::PostgreSQL);
  EXPECT_EQ(primeira.TextoConexao(), "postgresql://?user=clerk&dbname=folha&host=db&password=segredo");
  // Quoted values travel without blanks or quotes; a password in the text wins.
  TConfigConexao espaco = TConfigConexao::DeEspecificacao("pg:host=db dbname='my db' password='a b\\'c'");
  espaco.Senha = "outra";
  EXPECT_EQ(espaco.TextoConexao(), "postgresql://?password=a%20b%27c&dbname=my%20db&host=db");
  EXPECT_EQ(primeira.Descricao().find("segredo"), std::string::npos);
  TConfigConexao local = TConfigConexao::DeIni(ini.string(), "local");
  EXPECT_EQ(local.Tipo, TTipoCon::FireBird);
  EXPECT_EQ(local.Banco, "/dados/local.fdb");
  EXPECT_EQ(local.Usuario, "SYSDBA");
  EXPECT_THROW(TConfigConexao::DeIni(ini.string(), "Ruim"), Exception);
  EXPECT_THROW(TConfigConexao::DeIni(ini.string(), "Outra"), Exception);
  EXPECT_THROW(TConfigConexao::DeIni((ini.string() + ".nao"), ""), Exception);
  std::filesystem::remove(ini);
}

TEST(Conexao, UnreachableDatabasesAreNamed) {
  TConfigConexao fb;
  fb.Banco = "/tmp/folha-nao-existe/banco.fdb";
  std::string m = MensagemAoConectar(fb);
  EXPECT_NE(m.find("/tmp/folha-nao-existe/banco.fdb"), std::string::npos) << m;

  TConfigConexao pg = TConfigConexao::DeEspecificacao("pg:host=127.0.0.1 port=1 dbname=folha_sumida connect_timeout=3");
  pg.Senha = "segredo";
  m = MensagemAoConectar(pg);
  EXPECT_NE(m.find("folha_sumida"), std::string::npos) << m;
  EXPECT_EQ(m.find("segredo"), std::string::npos) << m;

  EXPECT_EQ(nDMConexao(), nullptr);
  // without a connection the default-transaction helpers do nothing
  ComecarTransacao();
  ComitarTransacao();
  DesfazerTransacao();
  TTransacao t;
  t.Commit();
}

}  // namespace
