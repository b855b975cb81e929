// The field-expression functions reached from the host's command line, as a
// form's expression reaches them: text and JSON results, and a refusal.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "platform/core/Config.h"

namespace {

struct Saida {
  int codigo = -1;
  std::string out;
};

std::string Plugin(const char* arquivo) { return " --plugin " + pl::JuntoAoPrograma(arquivo); }

Saida Rodar(const std::string& args, const std::string& plugins = Plugin(STAFFDESK_PLUGIN)) {
  const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + plugins + " " + args + " 2>&1";
  Saida s;
  FILE* p = ::popen(linha.c_str(), "r");
  if (!p) return s;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.out.append(buf.data(), n);
  const int st = ::pclose(p);
  s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

}  // namespace

TEST(ExpressoesCampoHost, FunctionsAnswerThroughFolhaExpr) {
  Saida s = Rodar("expr 'EXTERNO(\"BUSCARDATAVENCFGTS\",[\"01/08/2024\"])'");
  EXPECT_EQ(s.codigo, 0) << s.out;
  EXPECT_EQ(s.out, "06/09/2024\n");
  s = Rodar("--json expr 'EXTERNO(\"BUSCARDATAVENCFGTS\",[\"01/06/2024\"])'");
  EXPECT_EQ(s.codigo, 0) << s.out;
  EXPECT_EQ(s.out, "{\"type\":\"date\",\"text\":\"05/07/2024\"}\n");
  s = Rodar("--var gCodigoEmpresa=7 expr 'EXTERNO(\"PEGACODIGOEMPRESA\",[])'");
  EXPECT_EQ(s.out, "7\n");
  s = Rodar("expr 'EXTERNO(\"OBTERVALORCAMPO\",[\"EMPRESA\",\"NOMEEMPRESA\",\"1=1; DELETE FROM EMPRESA\"])'");
  EXPECT_EQ(s.codigo, 1);
  EXPECT_NE(s.out.find("Parâmetro inválido para a função externa OBTERVALORCAMPO"), std::string::npos)
      << s.out;
}

// recordsdesk registers the same functions for its own forms, alone or
// beside staffdesk. (A separate process: a plug-in stays loaded for the life
// of the host.)
TEST(ExpressoesCampoHost, RecordsdeskRegistersTheSameFunctions) {
  const std::string records = Plugin(RECORDSDESK_PLUGIN);
  const std::string ambos = Plugin(STAFFDESK_PLUGIN) + records;
  for (const std::string& plugins : {records, ambos}) {
    Saida s = Rodar("expr 'EXTERNO(\"PEGARCODIGOBANCO\",[10353])'", plugins);
    EXPECT_EQ(s.codigo, 0) << s.out;
    EXPECT_EQ(s.out, "353\n") << plugins;
    s = Rodar("--json expr 'EXTERNO(\"MONTARCURSOREHRECUPERARCAMPO\",[\"Compet\",0,1,1,0])'", plugins);
    EXPECT_EQ(s.codigo, 0) << s.out;
    EXPECT_EQ(s.out, "{\"type\":\"empty\",\"text\":\"\"}\n") << plugins;
  }
}
