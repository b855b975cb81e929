// The payroll calculation run from the command line, as a clerk's script
// runs it: the demo database, the plug-in and the selection on the line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

struct Saida {
  int codigo = -1;
  std::string out;
  std::string err;
};

class FolhaCalculo : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-calculo-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = (pasta_ / "demo.fdb").string();
    const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), banco_);
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  Saida Rodar(const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " +
                              pasta_.string() + " " + args + " 2>" + err.string();
    Saida s;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.out.append(buf.data(), n);
    const int st = ::pclose(p);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream f(err, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    s.err = t.str();
    return s;
  }

  // The selection confirmed from the command line, as the module's dialog does.
  Saida Calcular(const std::string& selecao, const std::string& valores = {}) {
    return Rodar("run TnmoxDPCalculo --db fb:" + banco_ + " " + selecao + " --yes " + valores);
  }
  Saida Calcular() { return Calcular("--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=1"); }

  // Rows of the period's results, read after the program ended.
  std::string Resultados() {
    pl::TConfigConexao cfg = pl::TConfigConexao::DeEspecificacao("fb:" + banco_);
    pl::AbrirConexao(cfg, false);
    std::string r;
    for (const char* sql :
         {"select CODIGOFUNCCONTR from FUNCPERCALCULO where CODIGOEMPRESA = 1 and CODIGOPERCALCULO = 1 "
          "order by CODIGOFUNCCONTR",
          "select CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO from CALCULOEVENTO where "
          "CODIGOEMPRESA = 1 and "
          "CODIGOPERCALCULO = 1 order by CODIGOFUNCCONTR, CODIGOEVENTO"}) {
      auto ds = pl::ExecutarSQL(sql);
      for (ds->First(); !ds->Eof(); ds->Next()) {
        for (int i = 0; i < ds->FieldCount(); ++i) r += ds->Fields(i)->AsString() + " ";
        r += "\n";
      }
      r += "--\n";
    }
    pl::FecharConexao();
    return r;
  }

  fs::path pasta_;
  std::string banco_;
};

TEST_F(FolhaCalculo, RefusedSelectionsStopWithTheirMessageAndWriteNothing) {
  const std::string antes = Resultados();
  struct Caso {
    std::string selecao, valores;
    int codigo;
    std::string mensagem;
  } casos[] = {
      {"--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=1", "Empresas=''", 1,
       "Nenhuma Empresa Selecionada!"},
      {"--selecao CodigoEmpresa=9 --selecao CodigoPerCalculo=1", "", 1, "erro: Empresa 9 não cadastrada."},
      {"--selecao CodigoEmpresa=1", "", 4, "CodigoPerCalculo"},
      {"--selecao CodigoEmpresa=1x --selecao CodigoPerCalculo=1", "", 2,
       "Parâmetro CodigoEmpresa: Valor inválido para o campo Empresa: \"1x\" não é um número inteiro."},
      {"--selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=1 --selecao Filial=2", "", 2,
       "Parâmetro Filial: Parâmetro de seleção desconhecido: Filial"},
      {"--selecao CodigoEmpresa=1 --selecao codigoempresa=2 --selecao CodigoPerCalculo=1", "", 2,
       "Parâmetro codigoempresa: A seleção codigoempresa foi informada mais de uma vez (--selecao)."},
  };
  for (const Caso& c : casos) {
    Saida s = Calcular(c.selecao, c.valores);
    EXPECT_EQ(s.codigo, c.codigo) << c.selecao << "\n" << s.err;
    EXPECT_NE(s.err.find(c.mensagem), std::string::npos) << s.err;
  }
  EXPECT_EQ(Resultados(), antes);
}

TEST_F(FolhaCalculo, MonthlyPayrollIsCalculatedAndRecordedAndARecalculationGivesTheSameRows) {
  Saida s = Calcular();
  ASSERT_EQ(s.codigo, 0) << s.err;
  EXPECT_NE(s.out.find("Cálculo de Normal concluído."), std::string::npos) << s.out;
  const std::string primeira = Resultados();
  EXPECT_NE(primeira.rfind("--\n--\n", 0), 0u) << "nenhuma linha gravada";
  Saida outra = Calcular();
  ASSERT_EQ(outra.codigo, 0) << outra.err;
  EXPECT_EQ(Resultados(), primeira);
}

}  // namespace
