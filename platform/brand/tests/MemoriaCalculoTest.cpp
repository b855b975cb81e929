#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Exceptions.h"
#include "platform/files/FileUtils.h"

using namespace pl;
namespace fs = std::filesystem;

namespace {

std::string LerArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// One employee as the calculation writes it: skeleton of an event, amounts
// under a type group, an unused-average block moved under the event, and a
// second event that ends with no value and is removed.
struct Memoria {
  TnDMMemoriaCalculo m;
  int evento = 0, base = 0, grupoValores = 0, grupoHora = 0, refer = 0, valor = 0, evento2 = 0;

  Memoria() {
    m.NovaMemoria();
    m.SetTipoItemCalculo(1);
    m.GerarMemCalculoID("Memória de Cálculo", "Empresa: 12 Funcionário: 345 Período Cálculo: 6");
    m.IdSindicato = m.AddMemCalc(0, "Sindicato (3)", 0, 0, m.IdRaiz);
    m.AddMemCalc(0, "Meses Média", 12, 0, m.IdSindicato);

    evento = m.IdEvento = m.AddMemCalc(1, "1 - SALÁRIO", 0, 0, m.IdRaiz, 1, 2, 1);
    base = m.IdBase = m.AddMemCalc(0, "Base Cálculo", 0, 3, evento);
    grupoValores = m.IdGrupoTipo[0] = m.AddMemCalc(0, "Valores (Tipos: 1 a 10 e 91 a 94)", 0, 3, base, 1, 2, 1);
    grupoHora = m.IdGrupoTipo[3] = m.AddMemCalc(0, "Valores Hora (Tipos: 16 a 30)", 0, 3, base, 1, 2, 1);
    refer = m.IdReferencia = m.AddMemCalc(0, "Referência", 0, 3, evento, 1, 2, 1);
    valor = m.IdValor = m.AddMemCalc(0, "Valor", 0, 3, evento, 1, 2, 1);
    for (double v : {1500.0, 234.5}) {
      m.AddMemCalc(5002, "5002 - SALÁRIO BASE (1: Valor do Evento)", v, 1, grupoValores);
      m.AtualizarValor(grupoValores, v, true);
      m.ValidarRegistroID(grupoValores);
    }
    m.AddMemCalc(0, "Cálculo: 220:00 * 7,8864", 13200, 3, refer, tnMCTpHora);
    m.ValidarRegistroID(evento);
    m.ValidarRegistroID(valor);
    m.AtualizarValor(valor, 1734.5, false);

    evento2 = m.AddMemCalc(5060, "5060 - DSR", 0, 0, m.IdRaiz, 1, 2, 1);
    m.AddMemCalc(0, "Base Cálculo", 0, 3, evento2);
  }
};

}  // namespace

TEST(MemoriaCalculo, TreeAddsTransfersDeletesCleansAndSaves) {
  Memoria t;
  auto& m = t.m;

  // Unused-average block: filled apart, moved under the event, then removed.
  int bloco = m.AddBranco();
  int opcao = m.AddMemCalc(0, "Opção 2 não utilizada", 0, 0, bloco);
  m.AddMemCalc(0, "Média Valor", 310.25, 1, opcao);
  m.TransferirDados(bloco, m.GetIDByCodigo(1, 1));
  m.ExcluirMemCalculo(bloco);
  EXPECT_EQ(m.Linha(opcao)->IdPai, t.evento);
  EXPECT_THROW(m.TransferirDados(t.evento, t.base), Exception);

  // The event with no value goes with everything under it.
  const int antes = m.Quantidade();
  m.ExcluirMemCalculo(t.evento2);
  EXPECT_EQ(m.Quantidade(), antes - 2);
  EXPECT_EQ(m.Linha(t.evento2), nullptr);

  m.LimparRegistrosInvalidos();
  EXPECT_EQ(m.Linha(t.grupoHora), nullptr);     // never validated, nothing under it
  EXPECT_NE(m.Linha(t.refer), nullptr);         // not validated, but holds a line
  EXPECT_EQ(m.IdGrupoTipo[3], 0);               // slot of a removed line is cleared

  const std::string esperado =
      "Memória de Cálculo\n"
      "Empresa: 12 Funcionário: 345 Período Cálculo: 6\n"
      "  Sindicato (3)\n"
      "    Meses Média = 12,00\n"
      "  1 - SALÁRIO\n"
      "    Base Cálculo = 0,00\n"
      "      Valores (Tipos: 1 a 10 e 91 a 94) = 1.734,50\n"
      "        (+) 5002 - SALÁRIO BASE (1: Valor do Evento) = 1.500,00\n"
      "        (+) 5002 - SALÁRIO BASE (1: Valor do Evento) = 234,50\n"
      "    Referência = 0,00\n"
      "      Cálculo: 220:00 * 7,8864 = 220:00\n"
      "    Valor = 1.734,50\n"
      "    Opção 2 não utilizada\n"
      "      (+) Média Valor = 310,25\n";
  EXPECT_EQ(m.ParaTexto(), esperado);

  fs::path pasta = fs::temp_directory_path() / ("plbrand_mc_" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  m.SetPastaArquivos((pasta / "sub").string());
  std::string caminho = m.GravarMemCalculoArquivo("E1_F2_PF 01_03_2024");
  EXPECT_EQ(caminho, (pasta / "sub" / "E1_F2_PF 01_03_2024.txt").string());
  EXPECT_EQ(LerArquivo(caminho), esperado);
  for (const char* ruim : {"", "../E1", "a/b", "..", "x\\y"}) {
    EXPECT_THROW(m.GravarMemCalculoArquivo(ruim), Exception) << ruim;
  }
  // A relative folder lies under the run's output folder; an absolute one
  // stays where it is.
  m.SetPastaArquivos("MemoriaCalculo");
  EXPECT_EQ(m.GravarMemCalculoArquivo("E1", (pasta / "saida").string()),
            (pasta / "saida" / "MemoriaCalculo" / "E1.txt").string());
  EXPECT_EQ(LerArquivo((pasta / "saida" / "MemoriaCalculo" / "E1.txt").string()), esperado);
  m.SetPastaArquivos((pasta / "sub").string());
  EXPECT_EQ(m.GravarMemCalculoArquivo("E2", (pasta / "saida").string()), (pasta / "sub" / "E2.txt").string());
  // A full disk leaves neither the file nor the folder made for it.
  m.SetPastaArquivos("MemoriaCalculo");
  SimularErroGravacao(ENOSPC);
  EXPECT_THROW(m.GravarMemCalculoArquivo("E3", (pasta / "cheio").string()), std::exception);
  SimularErroGravacao(0);
  EXPECT_FALSE(fs::exists(pasta / "cheio" / "MemoriaCalculo"));
  fs::remove_all(pasta);
}

TEST(MemoriaCalculo, LookUpsByCodeAndStaleIds) {
  Memoria t;
  auto& m = t.m;
  // The event line is found, not an earlier amount line of the same code.
  int amount = m.AddMemCalc(7000, "7000 - x (1: Valor do Evento)", 5, 1, t.grupoValores);
  int ev7000 = m.AddMemCalc(7000, "7000 - x", 0, 0, m.IdRaiz, 1, 2, 3);
  EXPECT_EQ(m.GetIDByCodigo(7000, 1), ev7000);
  EXPECT_EQ(m.GetIDByCodigo(7000, 2), 0);
  EXPECT_EQ(m.GetIDByCodigoPeloTipoValor(7000, 3), ev7000);
  EXPECT_EQ(m.GetIDByCodigoPeloTipoValor(7000, 1), amount);
  EXPECT_EQ(m.GetIDByCodigoPeloTipoValor(7000, 2), 0);

  m.SetIdFiltro(4);
  EXPECT_EQ(m.Linha(m.AddMemCalc(0, "(Aula 4)", 0, 0, t.base))->IdFiltro, 4);

  // Orphans: a line under a deleted parent, a line under an unknown parent.
  int unico = m.AddMemCalc(0, "linha", 1, 1, t.valor);
  int abaixo = m.AddMemCalc(0, "abaixo", 1, 1, unico);
  int perdida = m.AddMemCalc(0, "sem pai", 1, 1, 999999);
  m.ExcluirID(unico);
  EXPECT_NE(m.Linha(abaixo), nullptr);
  m.LimparRegistrosInvalidos();
  EXPECT_EQ(m.Linha(abaixo), nullptr);
  EXPECT_EQ(m.Linha(perdida), nullptr);

  // Ids of an earlier memory name nothing in the next one.
  const int velho = t.evento;
  m.NovaMemoria();
  EXPECT_EQ(m.IdEvento, 0);
  EXPECT_EQ(m.Linha(velho), nullptr);
  int novo = m.AddMemCalc(0, "novo", 0, 0, velho);
  m.AtualizarValor(velho, 10, true);
  m.ValidarRegistroID(velho);
  m.LimparRegistrosInvalidos();
  EXPECT_EQ(m.Linha(novo), nullptr);
  EXPECT_EQ(m.ParaTexto(), "");
}

TEST(MemoriaCalculo, ProcessWideModule) {
  struct Payroll : TnDMMemoriaCalculo {};
  DestroyMemCalc();
  TnDMMemoriaCalculo* a = MemCalc();
  EXPECT_EQ(a, MemCalc());
  a->AddMemCalc(0, "x", 0, 0, 0);
  SetFabricaMemCalc([] { return std::make_unique<Payroll>(); });
  DestroyMemCalc();
  EXPECT_NE(dynamic_cast<Payroll*>(MemCalc()), nullptr);
  EXPECT_EQ(MemCalc()->Quantidade(), 0);
  SetFabricaMemCalc(nullptr);
  DestroyMemCalc();
}

namespace {

TEST(MemoriaCalculo, DescricaoDeUmEvento) {
  TnDMMemoriaCalculo m;
  m.NovaMemoria();
  const int raiz = m.GerarMemCalculoID("Memória", "Empresa: 1");
  m.SetIdFiltro(2);
  const int ev2 = m.AddMemCalc(300, "300 - MÉDIA", 150, 3, raiz);
  m.AddMemCalc(0, "Meses Média", 3, 0, ev2);
  m.SetIdFiltro(5);
  const int ev5 = m.AddMemCalc(300, "300 - MÉDIA", 90, 3, raiz);
  m.AddMemCalc(0, "Meses Média", 6, 0, ev5);
  m.SetIdFiltro(0);
  m.AddMemCalc(301, "301 - OUTRA", 10, 3, raiz);

  const std::vector<std::string> tipo2 = m.PegarDescrEvento(300, 2, 3);
  ASSERT_EQ(tipo2.size(), 2u);
  EXPECT_NE(tipo2[0].find("300 - MÉDIA"), std::string::npos);
  EXPECT_EQ(tipo2[1].rfind("  Meses Média", 0), 0u) << tipo2[1];
  EXPECT_EQ(m.PegarDescrEvento(300, 0, 3).size(), 4u) << "both class types";
  EXPECT_TRUE(m.PegarDescrEvento(302, 0, 3).empty());
}

}  // namespace
