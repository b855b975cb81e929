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
         "[Ruim]\nTipo=2\nBanco=x\n"
         "[ComUsuario]\nTipo=3\nBanco=host=db dbname=folha\nUsuario=clerk\nSenha=s\n"
         "[UsuarioNoTexto]\nTipo=3\nBanco=dbname=folha user=dono\nUsuario=clerk\n";
  }
  TConfigConexao primeira = TConfigConexao::DeIni(ini.string());
  EXPECT_EQ(primeira.Nome, "Principal");
  EXPECT_EQ(primeira.Tipo, TTipoCon::PostgreSQL);
  // TCP keep-alives go with every PostgreSQL connection, unless the text sets them.
  const std::string vivo = "&keepalives=1&keepalives_idle=60&keepalives_interval=10&keepalives_count=6";
  EXPECT_EQ(primeira.TextoConexao(), "postgresql://?user=clerk&dbname=folha&host=db&password=segredo" + vivo);
  // Quoted values travel without blanks or quotes; a password in the text wins.
  TConfigConexao espaco = TConfigConexao::DeEspecificacao("pg:host=db dbname='my db' password='a b\\'c'");
  espaco.Senha = "outra";
  EXPECT_EQ(espaco.TextoConexao(), "postgresql://?password=a%20b%27c&dbname=my%20db&host=db" + vivo);
  TConfigConexao proprio = TConfigConexao::DeEspecificacao("pg:dbname=d keepalives_idle=5 keepalives=0");
  EXPECT_EQ(proprio.TextoConexao(),
            "postgresql://?dbname=d&keepalives=0&keepalives_idle=5&keepalives_interval=10&keepalives_count=6");
  EXPECT_EQ(primeira.Descricao().find("segredo"), std::string::npos);
  TConfigConexao local = TConfigConexao::DeIni(ini.string(), "local");
  EXPECT_EQ(local.Tipo, TTipoCon::FireBird);
  EXPECT_EQ(local.Banco, "/dados/local.fdb");
  EXPECT_EQ(local.Usuario, "SYSDBA");
  // The INI's user reaches PostgreSQL; a user named in the text wins.
  TConfigConexao comUsuario = TConfigConexao::DeIni(ini.string(), "ComUsuario");
  EXPECT_EQ(comUsuario.TextoConexao(), "postgresql://?dbname=folha&host=db&user=clerk&password=s" + vivo);
  TConfigConexao doTexto = TConfigConexao::DeIni(ini.string(), "UsuarioNoTexto");
  EXPECT_EQ(doTexto.TextoConexao(), "postgresql://?user=dono&dbname=folha" + vivo);
  EXPECT_THROW(TConfigConexao::DeIni(ini.string(), "Ruim"), Exception);
  EXPECT_THROW(TConfigConexao::DeIni(ini.string(), "Outra"), Exception);
  EXPECT_THROW(TConfigConexao::DeIni((ini.string() + ".nao"), ""), Exception);
  std::filesystem::remove(ini);
}

// A connection text may hold a password: no message shows any of it, only
// the prefix of a mistyped one.
TEST(Conexao, ConnectionTextsAreNeverShown) {
  struct Caso {
    const char* especificacao;
    const char* mensagem;
  } casos[] = {
      {"pq:host=h user=u password=SEGREDO dbname=d", "prefixo \"pq:\" desconhecido"},
      {"host=h user=u password=SEGREDO dbname=d", "falta o prefixo"},
      {"postgresql://u:SEGREDO@h/d", "prefixo \"postgresql:\" desconhecido"},
      {"pq-host=h password=SEGREDO:x", "falta o prefixo"},
      {"pg:host=h password SEGREDO dbname=d", "Texto de conexão PostgreSQL inválido"},
      {"pg:host=h password='SEGREDO dbname=d", "Texto de conexão PostgreSQL inválido"},
      {"pg:host=h SEGREDO=x", "Texto de conexão PostgreSQL inválido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.especificacao);
    std::string m;
    try {
      TConfigConexao cfg = TConfigConexao::DeEspecificacao(c.especificacao);
      EXPECT_EQ(cfg.Descricao().find("SEGREDO"), std::string::npos);
      cfg.TextoConexao();
    } catch (const Exception& e) {
      m = e.what();
    }
    EXPECT_NE(m.find(c.mensagem), std::string::npos) << m;
    EXPECT_EQ(m.find("SEGREDO"), std::string::npos) << m;
  }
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
