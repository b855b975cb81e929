#pragma once
// Paying the demo payroll: June 2025 calculated through the host, then
// gathered (salaries, kind "1") with the demo agreements and written in the
// Sicredi, Sicoob and CEF 240-position layouts, and in the Banco do Brasil
// layouts with their payslip file. The files are compared with
// golden files written by hand from the layout tables and the demo data, and
// every batch trailer with the net pay the calculation recorded.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/contractutil/nmoxDPTransfFunc.h"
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

// The Banco do Brasil agreement of company 1, in both its layouts; its
// payslip agreement asks for the payslip file beside each.
inline constexpr TRemessaDemo kRemessasBBDemo[] = {
    {1, 1, 1, 1234, "56789", "demo-bb240.golden", "BB0001.0001", {1, 2, 3, 4, 5, 7}},
    {1, 1, 10001, 1234, "56789", "demo-bb200.golden", "BB20001.0001", {1, 2, 3, 4, 5, 7}},
};

// The file of one demo agreement, written in `pasta` (test mode, the clock
// fixed at 03/07/2025 10:20:30).
inline std::string GerarRemessaDemo(const TRemessaDemo& r, const std::string& pasta, bool holerites = false) {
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
  e->GerarHolerit = holerites;
  e->Executar();
  return pl::JuntarCaminho(pasta, r.Nome);
}

#define CASOS_PAGAMENTO_DEMO(Fixture)                                                                     \
  /* An alimony beneficiary is a person of her own: a CPF with valid check */                             \
  /* digits that no worker of the demo holds (a bank reading the files */                                 \
  /* would otherwise take her for that worker). */                                                        \
  TEST_F(Fixture, TheDemoAlimonyBeneficiariesHaveTheirOwnValidCpf) {                                      \
    Ler([&] {                                                                                             \
      auto b = pl::ExecutarSQL("SELECT NOMEBENEF, CPFBENEF FROM PENSAOJUD");                              \
      ASSERT_FALSE(b->IsEmpty());                                                                         \
      for (b->First(); !b->Eof(); b->Next()) {                                                            \
        const std::string nome = b->Fields(0)->AsString(), cpf = b->Fields(1)->AsString();                \
        EXPECT_TRUE(staffdesk::CPFValido(cpf)) << nome << " " << cpf;                                     \
        std::string digitos;                                                                              \
        for (char c : cpf)                                                                                \
          if (c >= '0' && c <= '9') digitos += c;                                                         \
        auto p = pl::ExecutarSQL("SELECT NOMEFUNC FROM FUNCPESSOA WHERE CPFFUNC = :C",                    \
                                 pl::VarArrayOf({digitos}));                                              \
        EXPECT_TRUE(p->IsEmpty()) << nome << " tem o CPF de "                                             \
                                  << (p->IsEmpty() ? "" : p->Fields(0)->AsString());                      \
      }                                                                                                   \
    });                                                                                                   \
  }                                                                                                       \
                                                                                                          \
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
      /* The batch trailers carry the recorded net pay of the contracts paid */                           \
      /* by bank credit (contract 6 of company 1 is paid in cash). */                                     \
      double liquidos = 0;                                                                                \
      for (int c : r.Contratos)                                                                           \
        if (c) liquidos += resultados.at({r.Empresa, c}).Liquido;                                         \
      long long centavos = 0;                                                                             \
      for (std::size_t i = 0; i + 242 <= bytes.size(); i += 242)                                          \
        if (bytes[i + 7] == '5') centavos += std::stoll(bytes.substr(i + 23, 18));                        \
      EXPECT_EQ(centavos, std::llround(liquidos * 100));                                                  \
    }                                                                                                     \
  }                                                                                                       \
                                                                                                          \
  TEST_F(Fixture, TheDemoPayrollIsPaidWithPayslipsInTheBancoDoBrasilFiles) {                              \
    const teste_demo::TSaida s = Calcular(1);                                                             \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                             \
    const auto resultados = Resultados();                                                                 \
    for (const teste_demo::TRemessaDemo& r : teste_demo::kRemessasBBDemo) {                               \
      SCOPED_TRACE(r.Golden);                                                                             \
      std::string arquivo;                                                                                \
      Ler([&] { arquivo = teste_demo::GerarRemessaDemo(r, pasta_.string(), true); });                     \
      EXPECT_EQ(pl::LerArquivo(arquivo),                                                                  \
                pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) + "/staffdesk/tests/fixtures/" + r.Golden)); \
      /* The payslip file beside it: one block per contract paid, each with */                            \
      /* the line count of its text lines and the recorded net pay. */                                    \
      const std::string nome = std::string(r.Banco == 1 ? "BB_H" : "BB2_H") + "0001.0001.txt";            \
      const std::string bytes = pl::LerArquivo(pl::JuntarCaminho(pasta_.string(), nome));                 \
      ASSERT_EQ(bytes.size() % 102, 0u);                                                                  \
      std::vector<std::string> l;                                                                         \
      for (std::size_t i = 0; i < bytes.size(); i += 102) {                                               \
        EXPECT_EQ(bytes.substr(i + 100, 2), "\r\n");                                                      \
        l.push_back(bytes.substr(i, 100));                                                                \
      }                                                                                                   \
      ASSERT_GE(l.size(), 2u);                                                                            \
      EXPECT_EQ(l[0].substr(23, 15), "123400000056789");                                                  \
      EXPECT_EQ(l[0].substr(38, 24), "EDO001000000654321000001");                                         \
      EXPECT_EQ(l[0].substr(72, 6), "202506");                                                            \
      EXPECT_EQ(l.back().substr(0, 49), std::string(38, '9') + "00000000006");                            \
      std::vector<int> contratos;                                                                         \
      for (std::size_t i = 1; i + 1 < l.size();) {                                                        \
        ASSERT_EQ(l[i][22], '1') << i;                                                                    \
        const int contrato = std::stoi(l[i].substr(14, 6));                                               \
        const std::size_t qtd = static_cast<std::size_t>(std::stoi(l[i].substr(38, 2)));                  \
        contratos.push_back(contrato);                                                                    \
        bool liquido = false;                                                                             \
        for (std::size_t k = 1; k <= qtd; ++k) {                                                          \
          const std::string& t = l[i + k];                                                                \
          EXPECT_EQ(t.substr(14, 9), l[i].substr(14, 6) + (k < 10 ? "0" : "") + std::to_string(k) + "2"); \
          if (t.substr(23, 5) != "PROV:") continue;                                                       \
          liquido = true;                                                                                 \
          std::string v = pl::Trim(t.substr(63, 8));                                                      \
          v.replace(v.find(','), 1, ".");                                                                 \
          EXPECT_NEAR(std::stod(v), resultados.at({1, contrato}).Liquido, 0.001) << contrato;             \
        }                                                                                                 \
        EXPECT_TRUE(liquido) << contrato;                                                                 \
        i += qtd + 1;                                                                                     \
      }                                                                                                   \
      std::sort(contratos.begin(), contratos.end());                                                      \
      EXPECT_EQ(contratos, (std::vector<int>{1, 2, 3, 4, 5, 7}));                                         \
    }                                                                                                     \
  }

}  // namespace teste_demo
