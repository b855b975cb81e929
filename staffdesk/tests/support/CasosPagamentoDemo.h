#pragma once
// Paying the demo payroll: June 2025 calculated through the host, then
// gathered (salaries, kind "1") with the demo agreements and written in the
// Sicredi, Sicoob and CEF 240-position layouts. The files are compared with
// golden files written by hand from the layout tables and the demo data, and
// every batch trailer with the net pay the calculation recorded.
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/files/FileUtils.h"
#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

namespace teste_demo {

struct TRemessaDemo {
  int Empresa, CodigoBanco, Banco, Agencia;
  const char* Conta;
  const char* Golden;  // fixture file
  const char* Nome;    // file name written
  int Contratos[7];    // contracts paid by bank credit (0 ends the list)
};

inline constexpr TRemessaDemo kRemessasDemo[] = {
    {1, 748, 10748, 101, "12345", "demo-sicredi240.golden", "120037.REM", {1, 2, 3, 4, 5, 7}},
    {1, 756, 20756, 3001, "98765", "demo-sicoob240.golden", "Sicoob2400001.0001", {1, 2, 3, 4, 5, 7}},
    {2, 104, 10104, 610, "30001", "demo-cef240.golden", "CEF2400002.0001", {1, 2, 3, 4, 5}},
};

// The file of one demo agreement, written in `pasta` (test mode, the clock
// fixed at 03/07/2025 10:20:30).
inline std::string GerarRemessaDemo(const TRemessaDemo& r, const std::string& pasta) {
  pl::TnModoSaver teste(pl::TnModo::ModoTeste, true);
  struct Relogio {
    Relogio() { pl::SetDataHoraFixa(pl::EncodeDateTime(2025, 7, 3, 10, 20, 30)); }
    ~Relogio() { pl::SetDataHoraFixa(0); }
  } relogio;
  std::unique_ptr<TmoxOExportBase> e = CriarExportadorSalario(r.CodigoBanco, r.Banco);
  e->CodigoEmpresa = r.Empresa;
  e->CodigoEstab = 1;
  e->CodigoBanco = r.CodigoBanco;
  e->AgenciaEmpresa = r.Agencia;
  e->NumeroConta = r.Conta;
  e->QualBanco = 2;
  e->GerarValor = "1";
  e->CodigoPerCalculo = 2;
  e->DataGerac = pl::EncodeDate(2025, 7, 3);
  e->DataInicial = pl::EncodeDate(2025, 7, 1);
  e->DataFinal = pl::EncodeDate(2025, 7, 31);
  e->ValorLiqDe = -1;
  e->ValorLiqAte = -1;
  e->PastaArq = pasta;
  e->Executar();
  return pl::JuntarCaminho(pasta, r.Nome);
}

#define CASOS_PAGAMENTO_DEMO(Fixture)                                                                      \
  TEST_F(Fixture, TheDemoPayrollIsPaidInTheSicrediSicoobAndCefFiles) {                                    \
    for (int empresa : {1, 2}) {                                                                          \
      const teste_demo::TSaida s = Calcular(empresa);                                                     \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                           \
    }                                                                                                     \
    const auto resultados = Resultados();                                                                 \
    for (const teste_demo::TRemessaDemo& r : teste_demo::kRemessasDemo) {                                 \
      SCOPED_TRACE(r.Golden);                                                                             \
      std::string arquivo;                                                                                \
      Ler([&] { arquivo = teste_demo::GerarRemessaDemo(r, pasta_.string()); });                           \
      const std::string bytes = pl::LerArquivo(arquivo);                                                  \
      const std::string golden =                                                                          \
          pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/" + r.Golden);        \
      EXPECT_EQ(bytes, golden);                                                                           \
      /* The batch trailers carry the recorded net pay of the contracts paid */                         \
      /* by bank credit (contract 6 of company 1 is paid in cash). */                                   \
      double liquidos = 0;                                                                                \
      for (int c : r.Contratos)                                                                           \
        if (c) liquidos += resultados.at({r.Empresa, c}).Liquido;                                         \
      long long centavos = 0;                                                                             \
      for (std::size_t i = 0; i + 242 <= bytes.size(); i += 242)                                          \
        if (bytes[i + 7] == '5') centavos += std::stoll(bytes.substr(i + 23, 18));                        \
      EXPECT_EQ(centavos, std::llround(liquidos * 100));                                                  \
    }                                                                                                     \
  }

}  // namespace teste_demo
