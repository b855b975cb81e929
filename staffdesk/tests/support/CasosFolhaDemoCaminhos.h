#pragma once
// The year's less common roads, worked by hand on copies of the demo: a
// sickness in the months of the 13th. Included by the Firebird and
// PostgreSQL programs after CasosFolhaDemoLei13.h.
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemoLei.h"

namespace teste_demo {

// What a kind recorded for the contracts of `casos`, each with its values
// (other contracts of the period are not looked at).
inline void ConferirContratos(const std::map<std::pair<int, int>, TResultado>& r,
                              std::span<const TCasoTipoDemo> casos) {
  for (const TCasoTipoDemo& k : casos) {
    SCOPED_TRACE("empresa " + std::to_string(k.Empresa) + ", contrato " + std::to_string(k.Contrato));
    auto it = r.find({k.Empresa, k.Contrato});
    ASSERT_NE(it, r.end());
    EXPECT_NEAR(it->second.Bruto, k.Bruto, 0.001);
    EXPECT_NEAR(it->second.INSS, k.INSS, 0.001);
    EXPECT_NEAR(it->second.IRRF, k.IRRF, 0.001);
    EXPECT_NEAR(it->second.FGTS, k.FGTS, 0.001);
    EXPECT_NEAR(it->second.Liquido, k.Liquido, 0.001);
  }
}

// A sick leave as the guide enters it: the employer's first 15 days under
// situation 10, then the sickness benefit (situation 3) to `fimAuxilio`.
inline std::vector<std::string> LicencaMedica(int empresa, int contrato, const char* inicio,
                                              const char* fimEmpresa, const char* inicioAuxilio,
                                              const char* fimAuxilio) {
  const std::string chave = std::to_string(empresa) + ", " + std::to_string(contrato);
  const std::string colunas =
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "
      "PERDEDSR, "
      "PERDEFERIAS, PERDE13) VALUES (" +
      chave;
  return {colunas + ", DATE '" + inicio + "', 1, 10, DATE '" + fimEmpresa + "', '0', '0', '0')",
          colunas + ", DATE '" + inicioAuxilio + "', 1, 3, DATE '" + fimAuxilio + "', '0', '0', '0')"};
}

}  // namespace teste_demo

// clang-format off
#define CASOS_FOLHA_DEMO_CAMINHOS_AUXILIO_DOENCA(Fixture)                                                    \
  /* A sickness takes from the 13th only the benefit's days (Lei 8.213/1991 */                              \
  /* art. 40: the social security pays their share); the employer's first   */                              \
  /* 15 days are days of work (art. 60 par. 3), and a month with 15 days of */                              \
  /* work gives its twelfth (Lei 4.090/1962 art. 1 par. 2). Leaves entered  */                              \
  /* as the guide enters them, each leaving 15 days of work or more in      */                              \
  /* every month it touches, so each contract's 13th is the demo's own (the */                              \
  /* twelfths of the demo's cases):                                         */                              \
  /* - 1/1 from 17/08: the employer's 17-31/08, the benefit 01-10/09, 21    */                              \
  /*   days of work in September: 12/12;                                    */                              \
  /* - 1/2 from 08/10: the employer's 08-22/10, the benefit 23/10-15/11,    */                              \
  /*   October 22 days of work, November 15: 12/12;                         */                              \
  /* - 1/6 from 01/09: the employer's 01-15/09, the benefit 16-30/09, 15    */                              \
  /*   days of work: 7/12 (June to December), the advance 6/12;             */                              \
  /* - 2/3, dismissed on 15/08, from 08/07: the employer's 08-22/07, the    */                              \
  /*   benefit 23-31/07, 22 days of work: the termination's 13th 8/12.      */                              \
  /* The benefit's first month lost its days twice (11/12, 6/12, 7/12).     */                              \
  TEST_F(Fixture, ASicknessLeavesThe13thOnlyTheBenefitsDays) {                                              \
    Ler([] {                                                                                                  \
      for (const auto& sql : {teste_demo::LicencaMedica(1, 1, "2025-08-17", "2025-08-31", "2025-09-01",        \
                                                        "2025-09-10"),                                        \
                              teste_demo::LicencaMedica(1, 2, "2025-10-08", "2025-10-22", "2025-10-23",        \
                                                        "2025-11-15"),                                        \
                              teste_demo::LicencaMedica(1, 6, "2025-09-01", "2025-09-15", "2025-09-16",        \
                                                        "2025-09-30"),                                        \
                              teste_demo::LicencaMedica(2, 3, "2025-07-08", "2025-07-22", "2025-07-23",        \
                                                        "2025-07-31")})                                       \
        teste_demo::AplicarSql(sql);                                                                          \
    });                                                                                                       \
    for (int periodo : {6, 7}) {                                                                              \
      const teste_demo::TSaida s = Calcular(1, periodo, "'Funcs=1;2;6'");                                     \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
    }                                                                                                         \
    const teste_demo::TSaida s = Calcular(2, 8, "'Funcs=3'");                                                 \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                 \
    {                                                                                                         \
      SCOPED_TRACE("1ª parcela");                                                                             \
      teste_demo::ConferirContratos(Resultados(6), std::span(teste_demo::kCasos13Adiantamento).first(3));     \
    }                                                                                                         \
    {                                                                                                         \
      SCOPED_TRACE("2ª parcela");                                                                             \
      teste_demo::ConferirContratos(Resultados(7), std::span(teste_demo::kCasos13Salario).first(3));          \
    }                                                                                                         \
    {                                                                                                         \
      SCOPED_TRACE("rescisão");                                                                               \
      teste_demo::ConferirContratos(Resultados(8, "ResultadoFolhaDemo03"),                                    \
                                    std::span(teste_demo::kCasosRescisao).subspan(1));                        \
    }                                                                                                         \
    Ler([] {                                                                                                  \
      teste_demo::ConferirEventos(teste_demo::EventosRescisao(2, 3), std::map<int, double>{{402, 2400.00}});  \
      EXPECT_EQ(teste_demo::ValorEReferencia(1, 6, 7, 310), (std::pair<double, double>{1750.00, 7}));        \
    });                                                                                                       \
  }
// clang-format on
