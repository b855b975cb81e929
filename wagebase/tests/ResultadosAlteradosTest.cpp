// The makers of artifacts from changed results: each is given the run's
// changed sources, in its name's order; one that fails is named and the
// others still run.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/ResultadosAlterados.h"

namespace {

// Registers makers by name, runs them over changed sources through NomearArtefatosDesatualizados,
// and checks what each received and what reached the TnAviso. The registry outlives a test while
// the registered lambdas hold references to test locals, so the tests that register makers remove
// them before they end. The last test needs no maker: it compares the text DescreverFonte builds
// for each kind of source.
TEST(ResultadosAlterados, EveryMakerSeesTheSourcesAndAFailingOneIsNamed) {
  std::vector<std::string> ordem;
  RegistrarNomeadorArtefatos("b-arquivos", [&](const std::vector<TnFonteAlterada>& f, pl::TnAviso& a) {
    ordem.push_back("b" + std::to_string(f.size()));
    a.AddAviso("arquivo desatualizado");
  });
  // Registered second but run first, as its name sorts before b-arquivos. The run catches its
  // exception and puts the maker's name and the exception's text in the notice.
  RegistrarNomeadorArtefatos("a-eventos", [&](const std::vector<TnFonteAlterada>&, pl::TnAviso&) {
    ordem.push_back("a");
    throw std::runtime_error("sem conexão");
  });
  TnFonteAlterada f;
  f.Empresa = 1;
  f.Contrato = 2;
  pl::TnAviso aviso;
  // With no changed sources no maker is run, so ordem stays empty.
  NomearArtefatosDesatualizados({}, aviso);
  EXPECT_TRUE(ordem.empty());
  NomearArtefatosDesatualizados({f, f}, aviso);
  RemoverNomeadorArtefatos("a-eventos");
  RemoverNomeadorArtefatos("b-arquivos");
  EXPECT_EQ(ordem, (std::vector<std::string>{"a", "b2"}));
  EXPECT_NE(aviso.ParaTexto().find("Não foi possível conferir a-eventos feitos dos resultados alterados: sem conexão"),
            std::string::npos)
      << aviso.ParaTexto();
  // The failure stands in the notice's text but is not counted under this kind.
  EXPECT_EQ(aviso.TotalAvisos(pl::ntMsgAviso), 1);
  EXPECT_TRUE(NomeadoresArtefatos().empty());
}

// A screen that mended one maker's artifacts itself leaves those sources out
// of that maker's list only; a maker left with none is not run.
TEST(ResultadosAlterados, ASourceLeftOutOfOneMakerStillReachesTheOthers) {
  std::vector<std::string> vistos;
  // nome is copied as a pointer, enough for the literals passed here. Both makers write to vistos,
  // so "a2" means that maker a saw contract 2.
  auto nomeador = [&](const char* nome) {
    return [&vistos, nome](const std::vector<TnFonteAlterada>& fontes, pl::TnAviso&) {
      for (const TnFonteAlterada& f : fontes)
        vistos.push_back(std::string(nome) + std::to_string(f.Contrato));
    };
  };
  RegistrarNomeadorArtefatos("a", nomeador("a"));
  RegistrarNomeadorArtefatos("b", nomeador("b"));
  TnFonteAlterada periodo, recibo;
  periodo.Contrato = 1;
  recibo.Tipo = TnTipoFonte::ReciboFerias;
  recibo.Contrato = 2;
  pl::TnAviso aviso;
  // Returning true leaves the source out for that maker: a loses periodo, whose Tipo is Periodo by
  // default, and sees contract 2 alone, while b sees both.
  NomearArtefatosDesatualizados({periodo, recibo}, aviso,
                                [](const std::string& nome, const TnFonteAlterada& f) {
                                  return nome == "a" && f.Tipo == TnTipoFonte::Periodo;
                                });
  EXPECT_EQ(vistos, (std::vector<std::string>{"a2", "b1", "b2"}));
  vistos.clear();
  NomearArtefatosDesatualizados({periodo}, aviso,
                                [](const std::string& nome, const TnFonteAlterada&) { return nome == "a"; });
  RemoverNomeadorArtefatos("a");
  RemoverNomeadorArtefatos("b");
  EXPECT_EQ(vistos, (std::vector<std::string>{"b1"}));
}

TEST(ResultadosAlterados, ASourceIsDescribedInTheClerksWords) {
  TnFonteAlterada r;
  r.Tipo = TnTipoFonte::ReciboFerias;
  r.Empresa = 1;
  r.Contrato = 2;
  r.DataInicialFerias = pl::EncodeDate(2026, 3, 16);
  r.DataInicialPerAquis = pl::EncodeDate(2024, 6, 15);
  EXPECT_EQ(DescreverFonte(r),
            "recibo de férias de 16/03/2026 (período aquisitivo de 15/06/2024) do contrato 2 da empresa 1");
  TnFonteAlterada t;
  t.Tipo = TnTipoFonte::Rescisao;
  t.Empresa = 2;
  t.Contrato = 3;
  EXPECT_EQ(DescreverFonte(t), "rescisão do contrato 3 da empresa 2");
  t.Complementar = 2;
  EXPECT_EQ(DescreverFonte(t), "rescisão complementar 2 do contrato 3 da empresa 2");
  // Tipo keeps its default, described as a period's calculation; Competencia is shown as month and
  // year, without its day.
  TnFonteAlterada p;
  p.Empresa = 1;
  p.Contrato = 2;
  p.Periodo = 14;
  p.Competencia = pl::EncodeDate(2026, 3, 1);
  EXPECT_EQ(DescreverFonte(p), "cálculo do período 14 (03/2026) do contrato 2 da empresa 1");
}

}  // namespace
