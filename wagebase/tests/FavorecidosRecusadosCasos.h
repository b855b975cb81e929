#pragma once
// Database cases, on Firebird and (with FOLHA_PG set) on PostgreSQL, of the
// payees a bank would refuse: each layout family run from the gathering to
// the file and read back by the positions of the FEBRABAN and Itaú layouts
// (not by the writers' tables). A payee without an account, a check digit,
// an own CPF, an account type with a form, or (PIX by account data) an ISPB
// of its bank stays out of the file, named with its net; the file's totals
// are those of the others. Texts go in upper-case ASCII; a bank agreement
// without its convênio is refused.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "LeiautesLinhas.h"
#include "platform/core/Config.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/files/tests/XlsxRead.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"
#include "wagebase/tests/LeiautesCredito9Base.h"

namespace teste_regras {

namespace recusados {

using leiautes_teste::Campo;

// A payment of a CNAB 240 file as the FEBRABAN manual (section 3.1.2) and
// Itaú's SISPAG place it: segment A and, when there is one, its segment B.
struct Pagamento {
  std::string Forma;                     // G029, batch header 12-13
  std::string Nome;                      // A 44-73, trimmed
  std::int64_t Centavos = 0;             // A 120-134
  std::string Conta;                     // A 30-41
  std::string Digito;                    // A 42-43
  std::string Cpf;                       // B 19-32
  std::string FormaPix, ChavePix, Ispb;  // B 15-17, 128-226 (trimmed), 233-240
};

// Reads a CNAB 240 file; every count and total of its trailers is checked
// against the records read (G049, G056, G057, P007).
// `itau`: the complements carry their A's number (SISPAG note 9).
inline std::vector<Pagamento> LerCnab240(const std::string& bytes, bool itau) {
  std::vector<Pagamento> r;
  const std::vector<std::string> l = leiautes_teste::Linhas(bytes);
  EXPECT_GE(l.size(), 4u);
  std::string forma;
  std::int64_t registros = 0, soma = 0, lotes = 0, pagamentos = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const std::string& x = l[i];
    EXPECT_EQ(x.size(), 240u) << "registro " << i + 1;
    if (x.size() != 240) return r;
    const char tipo = x[7];
    if (tipo == '1') {
      forma = Campo(x, 12, 13);
      registros = 1;
      soma = 0;
      pagamentos = 0;
      ++lotes;
    } else if (tipo == '3') {
      ++registros;
      // G038 numbers every record of the batch; Itaú numbers a segment's
      // complements (B, D, E, F) with its A's number (SISPAG note 9).
      if (x[13] == 'A') ++pagamentos;
      EXPECT_EQ(std::stoll(Campo(x, 9, 13)), itau ? pagamentos : registros - 1) << "registro " << i + 1;
      if (x[13] == 'A') {
        Pagamento p;
        p.Forma = forma;
        p.Nome = pl::Trim(Campo(x, 44, 73));
        p.Centavos = std::stoll(Campo(x, 120, 134));
        p.Conta = Campo(x, 30, 41);
        p.Digito = Campo(x, 42, 43);
        soma += p.Centavos;
        r.push_back(p);
      } else if (x[13] == 'B' && !r.empty()) {
        r.back().Cpf = Campo(x, 19, 32);
        r.back().FormaPix = Campo(x, 15, 17);
        r.back().ChavePix = pl::Trim(Campo(x, 128, 226));
        r.back().Ispb = Campo(x, 233, 240);
      }
    } else if (tipo == '5') {
      EXPECT_EQ(std::stoll(Campo(x, 18, 23)), registros + 1) << "registro " << i + 1;
      EXPECT_EQ(std::stoll(Campo(x, 24, 41)), soma) << "registro " << i + 1;
    } else if (tipo == '9') {
      EXPECT_EQ(std::stoll(Campo(x, 18, 23)), lotes);
      EXPECT_EQ(std::stoll(Campo(x, 24, 29)), static_cast<std::int64_t>(l.size()));
    }
  }
  return r;
}

// A layout of the families below: its bank and identifier, and for the
// short layouts the first characters of a detail and its name and amount.
struct Leiaute {
  int CodigoBanco;
  int Banco;  // layout identifier of the screen
  const char* Nome;
  bool Pix;
  bool Itau;            // SISPAG's numbering
  const char* Detalhe;  // nullptr: CNAB 240
  int NomeDe, NomeAte, ValorDe, ValorAte;
};

const Leiaute kLeiautes[] = {
    {1, 1, "Banco do Brasil 240", false, false, nullptr, 0, 0, 0, 0},
    {341, 341, "Itaú 341", false, true, nullptr, 0, 0, 0, 0},
    {341, 20341, "Itaú 240 com holerite", false, true, nullptr, 0, 0, 0, 0},
    {104, 10104, "Caixa 240", false, false, nullptr, 0, 0, 0, 0},
    {756, 20756, "Sicoob 240", false, false, nullptr, 0, 0, 0, 0},
    {353, 353, "Santander 240", false, false, nullptr, 0, 0, 0, 0},
    {237, 20237, "Bradesco 240", false, false, nullptr, 0, 0, 0, 0},
    {341, 0, "FEBRABAN PIX", true, false, nullptr, 0, 0, 0, 0},
    {237, 60237, "Bradesco PIX", true, false, nullptr, 0, 0, 0, 0},
    {341, 30341, "Itaú PIX", true, true, nullptr, 0, 0, 0, 0},
    {1, 10001, "Banco do Brasil 200", false, false, "1", 83, 122, 129, 141},
    {237, 237, "Bradesco 200", false, false, "1", 83, 120, 127, 139},
    {104, 104, "Caixa 150", false, false, "E", 70, 129, 53, 67},
    {756, 756, "Bancoob 200", false, false, "1C", 13, 52, 112, 128},
};

}  // namespace recusados

// The company of the Itaú cases ("Comércio Nº 1 – “Ação”") with agreements
// at agency 100, account 555, of each bank of the layouts too; José
// (F000001, 1.000,00) and Maria (F000002, 500,00), each with a PIX
// registration by account data.
class FavorecidosRecusados : public LeiautesCredito9Banco {
 protected:
  void SetUp() override {
    LeiautesCredito9Banco::SetUp();
    if (IsSkipped()) return;
    pl::nConfig().SetValor("ExportarArquivoFebrabanPix", "1");
    pl::ExecutarSQLDireto("UPDATE EMPRESA SET NOMEEMPRESA = :n", pl::Variant("Comércio Nº 1 – “Ação”"));
    for (int banco : {41, 104, 237, 353, 756}) Convenio(banco);
    // An agency registered without its check digit.
    for (int banco : {1, 41, 104, 237, 341, 353, 756})
      Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA", pl::VarArrayOf({banco, 200, ""}));
    for (int contr : {1, 2})
      Inserir("FUNCPIX", "CODIGOEMPRESA, CODIGOFUNCCONTR, TIPOPIX, TIPOCHAVEPIX",
              pl::VarArrayOf({1, contr, 1, "4"}));
  }
  void TearDown() override {
    pl::nConfig().LimparValores();
    LeiautesCredito9Banco::TearDown();
  }
  static void Maria(const std::string& atribuicoes) {
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET " + atribuicoes + " WHERE CODIGOFUNCCONTR = 2");
  }
  // Runs the layout with the payees in its bank, accounts 1001 and 1002 of
  // agency 100 with the digits its rule gives them (then `depois`, a
  // statement on the contracts); the file's bytes (then removed; "" when none
  // was written).
  std::string Executar(const recusados::Leiaute& x, const std::string& depois = "") {
    const int b = x.CodigoBanco;
    pl::ExecutarSQLDireto(
        "UPDATE FUNCCONTRATO SET CODIGOBANCO = :b, NUMEROAGENCIA = 100, NUMEROCONTA = CAST(1000 + "
        "CODIGOFUNCCONTR AS VARCHAR(10)), DIGITOCONTA = CASE WHEN CODIGOFUNCCONTR = 1 THEN :d1 WHEN "
        "TIPOCONTA = 1 "
        "THEN :m1 WHEN TIPOCONTA IN (4, 5) THEN :m45 ELSE :m END",
        pl::VarArrayOf({b, DigitoConta(b, "1001"), DigitoMaria(b, 1), DigitoMaria(b, 4), DigitoMaria(b, 2)}));
    if (!depois.empty()) pl::ExecutarSQLDireto(depois);
    e_ = CriarExportadorSalario(x.CodigoBanco, x.Banco);
    Configurar(*e_, x.CodigoBanco);
    e_->Banco = x.Banco;
    e_->FormaLancamento = 2;
    e_->Executar();
    std::string bytes;
    for (const auto& f : std::filesystem::directory_iterator(pasta_)) {
      EXPECT_TRUE(bytes.empty()) << "mais de um arquivo: " << f.path();
      bytes = pl::LerArquivo(f.path().string());
      std::filesystem::remove(f.path());
    }
    return bytes;
  }
  // The names and amounts of the payments of a file, read by the layout's positions.
  static std::vector<recusados::Pagamento> Pagamentos(const recusados::Leiaute& x, const std::string& bytes) {
    if (!x.Detalhe) return recusados::LerCnab240(bytes, x.Itau);
    std::vector<recusados::Pagamento> r;
    for (const std::string& l : leiautes_teste::Linhas(bytes)) {
      if (l.rfind(x.Detalhe, 0) != 0 || l.rfind("01", 0) == 0) continue;
      recusados::Pagamento p;
      p.Nome = pl::Trim(leiautes_teste::Campo(l, x.NomeDe, x.NomeAte));
      p.Centavos = std::stoll(leiautes_teste::Campo(l, x.ValorDe, x.ValorAte));
      r.push_back(p);
    }
    return r;
  }
  std::string Avisos() const { return e_->GetGerenteAviso().ParaTexto(); }
  // Maria's digit of account 1002 (agency 100) with her account of type
  // `tipo`: Caixa's follows the operation of the type, 0100 001, 037 and 023
  // with 00001002 summing 18, 39 and 28, digits 4, 5 and 5 (013, her savings
  // account's, 8); the other banks' do not.
  static const char* DigitoMaria(int banco, int tipo) {
    if (banco == 104) return tipo == 1 ? "4" : tipo == 4 || tipo == 5 ? "5" : "8";
    return DigitoConta(banco, "1002");
  }

  std::unique_ptr<TmoxOExportBase> e_;
};

// Maria's credit the bank would refuse: she stays out of every layout's
// file, named with her net and why; the file pays José alone, its totals
// his 1.000,00.
TEST_P(FavorecidosRecusados, SemContaDigitoOuCpfFicaForaEmCadaLeiaute) {
  struct Caso {
    const char* atribuicoes;  // on Maria's contract ("" none)
    const char* cpf;          // Maria's CPF (nullptr NULL)
    const char* motivo;       // nullptr: she is paid
    bool soPix;               // only a PIX layout pays her so (her agency 200, without digit)
  } casos[] = {
      {"NUMEROCONTA = NULL", "12345678909", "Conta: 0 - sem número de conta", false},
      {"NUMEROCONTA = ''", "12345678909", "Conta: 0 - sem número de conta", false},
      {"NUMEROCONTA = '0'", "12345678909", "Conta: 0 - sem número de conta", false},
      {"NUMEROCONTA = '000'", "12345678909", "Conta: 000 - sem número de conta", false},
      {"DIGITOCONTA = ''", "12345678909", "conta sem dígito verificador", false},
      {"DIGITOCONTA = NULL", "12345678909", "conta sem dígito verificador", false},
      {"", nullptr, "sem CPF", false},
      {"", "123.456.789-00", "CPF 12345678900 com dígitos verificadores que não conferem", false},
      {"", "11111111111", "CPF 11111111111 com dígitos verificadores que não conferem", false},
      // Banco do Brasil's and Bradesco's agencies carry a check digit; a PIX
      // by account data goes without it, and the other banks have none.
      {"NUMEROAGENCIA = 200", "12345678909", "agência sem dígito verificador em Agências Bancárias", true},
  };
  for (const Caso& c : casos) {
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET CPFFUNC = :c WHERE CODIGOFUNCPESSOA = 2",
                          c.cpf ? pl::Variant(c.cpf) : pl::Variant::Null());
    for (const recusados::Leiaute& x : recusados::kLeiautes) {
      SCOPED_TRACE(std::string(x.Nome) + ": " + c.atribuicoes + " CPF " + (c.cpf ? c.cpf : "NULL"));
      std::string maria = c.atribuicoes;
      // Itaú's, Santander's and Caixa's account digit sums the agency too:
      // 0200 01002, 2 + 1 + 4 = 7, digit 3; 0200 00 00001002, 4 + 1 + 6 = 11,
      // digit 9; 0200 013 00001002, 14 + 3 + 6 + 5 + 4 = 32, x 10 mod 11 = 1.
      if (c.soPix)
        maria += x.CodigoBanco == 341   ? ", DIGITOCONTA = '3'"
                 : x.CodigoBanco == 353 ? ", DIGITOCONTA = '9'"
                 : x.CodigoBanco == 104 ? ", DIGITOCONTA = '1'"
                                        : "";
      const std::string bytes =
          Executar(x, maria.empty() ? "" : "UPDATE FUNCCONTRATO SET " + maria + " WHERE CODIGOFUNCCONTR = 2");
      const std::vector<recusados::Pagamento> p = Pagamentos(x, bytes);
      const bool digitoAgencia = c.soPix;
      const bool fora = !(digitoAgencia && (x.Pix || (x.CodigoBanco != 1 && x.CodigoBanco != 237)));
      std::string nomes;
      std::int64_t centavos = 0;
      for (const auto& q : p) {
        nomes += q.Nome + " ";
        centavos += q.Centavos;
        EXPECT_NE(q.Conta, std::string(12, '0')) << q.Nome;
      }
      const TmoxOGerarSalario& g = e_->GetGerarSalario();
      if (fora) {
        EXPECT_EQ(nomes, "JOSE ");
        EXPECT_EQ(centavos, 100000);
        EXPECT_EQ(g.ForaDoArquivo, 1);
        EXPECT_DOUBLE_EQ(g.ValorForaDoArquivo, 500.0);
        EXPECT_EQ(g.Gerados, 1);
        const std::string a = Avisos();
        EXPECT_NE(a.find("Favorecidos não incluídos no arquivo: dados que o banco recusaria"),
                  std::string::npos)
            << a;
        EXPECT_NE(a.find("Empresa: 1 - Empregado 2 - Maria - Banco: " + std::to_string(x.CodigoBanco)),
                  std::string::npos)
            << a;
        EXPECT_NE(a.find(std::string(c.motivo) + " - Valor: 500,00"), std::string::npos) << a;
        EXPECT_EQ(a.find("Empregado 1 - José - Banco"), std::string::npos) << a;
      } else {
        EXPECT_EQ(g.ForaDoArquivo, 0) << Avisos();
        EXPECT_EQ(centavos, 150000) << nomes;
      }
    }
  }
}

// The company's and the payees' names with º, ª, dashes and typographic
// quotes: every byte of every layout's file is ASCII, the names in upper
// case, in the file and batch headers too.
TEST_P(FavorecidosRecusados, SimbolosEmAsciiMaiusculoEmCadaLeiaute) {
  pl::ExecutarSQLDireto(
      "UPDATE FUNCPESSOA SET NOMEFUNC = 'Maria D’Ávila – 2ª Nº 5' WHERE CODIGOFUNCPESSOA = 2");
  for (const recusados::Leiaute& x : recusados::kLeiautes) {
    SCOPED_TRACE(x.Nome);
    const std::string bytes = Executar(x);
    ASSERT_FALSE(bytes.empty()) << Avisos();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const unsigned char b = static_cast<unsigned char>(bytes[i]);
      ASSERT_TRUE((b >= 0x20 && b < 0x7F) || b == '\r' || b == '\n' || b == 0x1A)
          << "byte " << static_cast<int>(b) << " na posição " << i;
    }
    std::string nomes;
    for (const auto& q : Pagamentos(x, bytes)) nomes += q.Nome + "|";
    EXPECT_NE(nomes.find("MARIA D AVILA - 2A NO 5"), std::string::npos) << nomes;
    if (!x.Detalhe) {
      const std::vector<std::string> l = leiautes_teste::Linhas(bytes);
      // G013, the company's name, in the file header and in every batch header.
      EXPECT_EQ(leiautes_teste::Campo(l[0], 73, 102), "COMERCIO NO 1 -  ACAO         ");
      EXPECT_EQ(leiautes_teste::Campo(l[1], 73, 102), "COMERCIO NO 1 -  ACAO         ");
    }
  }
}

// Itaú PIX: a key of kind 1 that is empty, or of a kind that is no key
// (4, 9, a text), goes by account data: segment B's key type blank (as this
// layout writes account data) and no key; a kind of a key goes only as the
// check left it.
TEST_P(FavorecidosRecusados, ItauPixSemChaveConferidaPagaPelosDadosDaConta) {
  struct Caso {
    const char* tipo;
    const char* chave;  // nullptr NULL
    const char* forma;  // segment B 15-17
    const char* gravada;
    bool avisado;  // named as a key of an unknown kind
  } casos[] = {
      {"1", nullptr, "   ", "", false},
      {"1", "", "   ", "", false},
      {"01", "   ", "   ", "", false},
      {"4", "11987650004", "   ", "", false},
      {"9", "11987650004", "   ", "", true},
      {"X", "maria@exemplo.com", "   ", "", true},
      {"", "maria@exemplo.com", "   ", "", true},
      {"1", "(11) 98765-0004", "01 ", "+5511987650004", false},
      {"2", "Maria@Exemplo.com", "02 ", "maria@exemplo.com", false},
  };
  const recusados::Leiaute itauPix = recusados::kLeiautes[9];
  ASSERT_EQ(std::string(itauPix.Nome), "Itaú PIX");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + (c.chave ? c.chave : "NULL"));
    pl::ExecutarSQLDireto("UPDATE FUNCPIX SET TIPOCHAVEPIX = :t, CHAVEPIX = :c WHERE CODIGOFUNCCONTR = 2",
                          pl::VarArrayOf({c.tipo, c.chave ? pl::Variant(c.chave) : pl::Variant::Null()}));
    const std::vector<recusados::Pagamento> p = Pagamentos(itauPix, Executar(itauPix));
    ASSERT_EQ(p.size(), 2u) << Avisos();
    const recusados::Pagamento& m = p[0].Nome == "MARIA" ? p[0] : p[1];
    EXPECT_EQ(m.Nome, "MARIA");
    EXPECT_EQ(m.Forma, "45");
    EXPECT_EQ(m.FormaPix, c.forma);
    EXPECT_EQ(m.ChavePix, c.gravada);
    EXPECT_EQ(m.Conta, "000000001002");
    EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, 0);
    EXPECT_EQ(Avisos().find("Favorecidos com chave PIX de tipo desconhecido") != std::string::npos, c.avisado)
        << Avisos();
  }
}

// A PIX by account data reaches the payee's bank by its ISPB: to a bank
// without one registered, the payee stays out, named with the bank; a key
// needs no ISPB; Itaú PIX, which names the bank by its code, pays her.
TEST_P(FavorecidosRecusados, PixPorDadosDaContaABancoSemIspbFicaFora) {
  Inserir("BANCO", "CODIGOBANCO, NOMEBANCO, VALORTRANSFELETRONICA", pl::VarArrayOf({77, "Banco Inter", 0.0}));
  Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA", pl::VarArrayOf({77, 1, "9"}));
  for (const recusados::Leiaute& x : recusados::kLeiautes) {
    if (!x.Pix) continue;
    SCOPED_TRACE(x.Nome);
    for (bool chave : {false, true}) {
      pl::ExecutarSQLDireto(
          "UPDATE FUNCPIX SET TIPOCHAVEPIX = :t, CHAVEPIX = :c WHERE CODIGOFUNCCONTR = 2",
          pl::VarArrayOf({chave ? "3" : "4", chave ? pl::Variant("12345678909") : pl::Variant::Null()}));
      const std::vector<recusados::Pagamento> p = Pagamentos(
          x, Executar(
                 x, "UPDATE FUNCCONTRATO SET CODIGOBANCO = 77, NUMEROAGENCIA = 1 WHERE CODIGOFUNCCONTR = 2"));
      const bool fora = !chave && x.Banco != 30341;
      std::vector<std::string> lidos;
      for (const auto& q : p) {
        lidos.push_back(q.Nome);
        if (q.Nome == "JOSE") {
          EXPECT_EQ(q.Ispb, x.Banco == 30341 ? "        " : "60701190");
        }
      }
      std::sort(lidos.begin(), lidos.end());
      EXPECT_EQ(lidos, (fora ? std::vector<std::string>{"JOSE"} : std::vector<std::string>{"JOSE", "MARIA"}))
          << Avisos();
      EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, fora ? 1 : 0);
      if (fora) {
        EXPECT_NE(
            Avisos().find("Empresa: 1 - Empregado 2 - Maria - Banco: 77 - Agência: 1 - Conta: 1002 - o banco "
                          "77 não tem código ISPB cadastrado, pelo qual o PIX por dados da conta chega a "
                          "ele - Valor: 500,00"),
            std::string::npos)
            << Avisos();
      }
    }
  }
}

// The account types the screen offers: an electronic account is credited
// as a checking account (form 01), a cheque is FEBRABAN's cheque for
// payment (02), as Caixa 240 writes; no type, or a layout without a form
// for the type (Banrisul 240 has none for 5 and 6), keeps Maria out, named.
// No batch of form 00.
TEST_P(FavorecidosRecusados, TipoDeContaSemFormaFicaForaENuncaLote00) {
  const recusados::Leiaute banrisul{41, 10041, "Banrisul 240", false, false, nullptr, 0, 0, 0, 0};
  std::vector<recusados::Leiaute> leiautes(std::begin(recusados::kLeiautes),
                                           std::begin(recusados::kLeiautes) + 7);
  leiautes.push_back(banrisul);
  struct Caso {
    const char* tipo;
    const char* forma;  // Maria's batch; nullptr: out
    const char* motivo;
  } casos[] = {
      {"5", "01", "o tipo de conta 5 (Conta Eletrônica) não tem forma de lançamento neste leiaute"},
      {"6", "02", "o tipo de conta 6 (Cheque) não tem forma de lançamento neste leiaute"},
      {"NULL", nullptr, "sem tipo de conta"},
      {"0", nullptr, "sem tipo de conta"},
      {"9", nullptr, "sem tipo de conta"},
  };
  for (const Caso& c : casos) {
    Maria(std::string("TIPOCONTA = ") + c.tipo);
    for (const recusados::Leiaute& x : leiautes) {
      SCOPED_TRACE(std::string(x.Nome) + ": tipo " + c.tipo);
      const std::vector<recusados::Pagamento> p = Pagamentos(x, Executar(x));
      const bool semForma = x.CodigoBanco == 41 || !c.forma;
      std::string maria;
      for (const auto& q : p) {
        EXPECT_NE(q.Forma, "00") << q.Nome;
        if (q.Nome == "MARIA") maria = q.Forma;
      }
      EXPECT_EQ(maria, semForma ? "" : c.forma);
      EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, semForma ? 1 : 0);
      if (semForma) {
        EXPECT_NE(Avisos().find(std::string(c.forma ? c.motivo : "sem tipo de conta") + " - Valor: 500,00"),
                  std::string::npos)
            << Avisos();
      }
    }
  }
}

// A lower-case "x" check digit goes as the digit X where it is one: Maria's
// account 10017 at Banco do Brasil (7x2 + 1x3 + 1x6 = 23, remainder 1, 10 as
// "X"), or in a bank whose rule is not checked (Sicoob's). Itaú's modulo 10,
// Santander's, Bradesco's and Caixa's rules (her savings account, operation
// 013: 0100 013 00010017, 39 x 10 mod 11 = 5) give 10017 another digit, 1,
// 2, "P" and 5: she stays out there, named with it.
TEST_P(FavorecidosRecusados, DigitoXMinusculoVaiMaiusculo) {
  for (const recusados::Leiaute& x : recusados::kLeiautes) {
    SCOPED_TRACE(x.Nome);
    const std::string bytes = Executar(
        x, "UPDATE FUNCCONTRATO SET NUMEROCONTA = '10017', DIGITOCONTA = 'x' WHERE CODIGOFUNCCONTR = 2");
    const char* certo = x.CodigoBanco == 341   ? "1"
                        : x.CodigoBanco == 353 ? "2"
                        : x.CodigoBanco == 237 ? "P"
                        : x.CodigoBanco == 104 ? "(operação 013) é 5"
                                               : "";
    if (*certo) {
      EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, 1) << Avisos();
      EXPECT_NE(Avisos().find("o dígito da conta \"X\" não confere: pela regra do banco " +
                              std::to_string(x.CodigoBanco) + ", o da conta 10017 " +
                              (x.CodigoBanco == 104 ? "" : "é ") + certo + " - Valor: 500,00"),
                std::string::npos)
          << Avisos();
      continue;
    }
    EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, 0) << Avisos();
    if (x.Detalhe) continue;
    bool lida = false;
    for (const auto& q : Pagamentos(x, bytes))
      if (q.Nome == "MARIA") {
        lida = true;
        EXPECT_NE(q.Digito.find('X'), std::string::npos) << q.Digito;
        EXPECT_EQ(q.Digito.find('x'), std::string::npos) << q.Digito;
      }
    EXPECT_TRUE(lida);
  }
}

// An agreement without its convênio: the layouts whose bank knows the
// company by it refuse, naming the agreement, and write nothing; the others
// (Itaú, the FEBRABAN PIX of any bank) write their file.
TEST_P(FavorecidosRecusados, ConvenioVazioRecusadoNosLeiautesQueOUsam) {
  pl::ExecutarSQLDireto("UPDATE ESTABAGENCIA SET NUMEROCONTRATO = NULL");
  for (const recusados::Leiaute& x : recusados::kLeiautes) {
    SCOPED_TRACE(x.Nome);
    const bool sem = x.CodigoBanco == 341;
    const std::string msg = MensagemDe([&] { EXPECT_EQ(Executar(x).empty(), !sem); });
    if (sem) {
      EXPECT_EQ(msg, "");
    } else {
      EXPECT_EQ(msg, "Estabelecimento 1 - Matriz: a conta 100/555 do banco " + std::to_string(x.CodigoBanco) +
                         " não tem o convênio (número do contrato com o banco) cadastrado, pelo qual o banco "
                         "identifica a empresa no arquivo. Arquivo não gerado.");
      EXPECT_TRUE(std::filesystem::is_empty(pasta_));
    }
  }
}

// Every credit layout of the export screen (bank code and layout
// identifier, the FEBRABAN PIX as layout 0; the payslip files, which post
// no credit, apart), with Maria's account of each type 0 to 8: she
// is paid or left out by name, never both and never neither, and no batch of
// a 240-position file is of form 00, which FEBRABAN's G029 has not (the
// form at 12-13 of a batch header, record type 1 at position 8). José
// (checking account) is paid in every file. Types 0, 7 and 8 are no type the
// screen offers. A 240-position file is read by its FEBRABAN positions
// (segment A's name at 44-73), a spreadsheet by the CPFs of its cells, the
// others by the name in their bytes.
TEST_P(FavorecidosRecusados, TiposDeConta0a8EmCadaLeiauteNuncaLote00) {
  static const int leiautes[][2] = {
      {1, 1},       {1, 10001},   {1, 20001},     {8, 1},   {27, 1},      {27, 10027},  {33, 1},
      {37, 1},      {37, 10037},  {38, 1},        {41, 1},  {41, 10041},  {47, 1},      {70, 1},
      {77, 1},      {85, 1},      {85, 30085},    {104, 1}, {104, 10104}, {130, 1},     {133, 133240},
      {136, 1},     {190, 1},     {208, 1},       {212, 1}, {237, 1},     {237, 10237}, {237, 20237},
      {237, 30237}, {237, 60237}, {246, 1},       {269, 1}, {341, 1},     {341, 10341}, {341, 20341},
      {341, 30341}, {341, 40341}, {347, 1},       {353, 1}, {356, 1},     {356, 10356}, {376, 1},
      {389, 1},     {399, 1},     {409, 1},       {422, 1}, {422, 10422}, {745, 1},     {748, 1},
      {748, 10748}, {748, 20748}, {752, 1},       {755, 1}, {756, 1},     {756, 20756}, {999, 1},
      {999, 10999}, {999, 20999}, {999, 1020999}, {341, 0}};
  for (int banco : {8,   27,  33,  37,  38,  47,  70,  77,  85,  130, 136, 190, 208,
                    246, 269, 347, 356, 376, 389, 399, 409, 745, 748, 752, 755, 999})
    Convenio(banco);
  // What some layouts need of the agreement and the period: Banpará writes
  // the agreement and "01" in 5 positions, Banese in 2; Bradesco PagFor the
  // instruction in 2; Original a history code of the calculation type (1,
  // the monthly payroll).
  pl::ExecutarSQLDireto("UPDATE ESTABAGENCIA SET NUMEROCONTRATO = '12' WHERE CODIGOBANCO IN (37, 47)");
  pl::ExecutarSQLDireto("UPDATE ESTABAGENCIA SET CODIGOINSTRUCAO = '05' WHERE CODIGOBANCO = 237");
  Inserir("TIPOCALCULO", "CODIGOTIPOCALC, DESCRTIPOCALC", pl::VarArrayOf({1, "Folha Mensal"}));
  pl::ExecutarSQLDireto("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = 1");
  // The digits of the rules checked; a number elsewhere (a layout that
  // writes the digit inside a numeric key takes no letter).
  const auto Digito = [](int banco, const char* d) -> std::string {
    return std::string(d) == "X" && banco != 1 ? "7" : d;
  };
  for (const auto& [codigoBanco, banco] : leiautes) {
    for (int tipo = 0; tipo <= 8; ++tipo) {
      SCOPED_TRACE("banco " + std::to_string(codigoBanco) + ", leiaute " + std::to_string(banco) +
                   ", tipo de conta " + std::to_string(tipo));
      pl::ExecutarSQLDireto(
          "UPDATE FUNCCONTRATO SET CODIGOBANCO = :b, DIGITOCONTA = CASE CODIGOFUNCCONTR WHEN 1 THEN :d1 ELSE "
          ":d2 "
          "END, TIPOCONTA = CASE CODIGOFUNCCONTR WHEN 1 THEN 1 ELSE :t END",
          pl::VarArrayOf({codigoBanco, Digito(codigoBanco, DigitoConta(codigoBanco, "1001")),
                          Digito(codigoBanco, DigitoMaria(codigoBanco, tipo)), tipo}));
      e_ = CriarExportadorSalario(codigoBanco, banco);
      Configurar(*e_, codigoBanco);
      e_->Banco = banco;
      e_->FormaLancamento = 2;
      std::string erro;
      try {
        e_->Executar();
      } catch (const std::exception& x) {
        erro = x.what();
      }
      std::string conteudo, celulas;
      int arquivos = 0;
      for (const auto& f : std::filesystem::directory_iterator(pasta_)) {
        ++arquivos;
        const std::string nome = f.path().string();
        if (f.path().extension() == ".xlsx") {
          for (const auto& folha : xlsx_read::Read(nome).sheets)
            for (const auto& [linha, valores] : folha)
              for (const std::string& c : valores)
                for (char ch : c)
                  if (ch >= '0' && ch <= '9') celulas += ch;
        } else {
          conteudo += pl::LerArquivo(nome);
        }
        std::filesystem::remove(f.path());
      }
      if (!erro.empty() || arquivos == 0) {
        ADD_FAILURE() << erro << Avisos();
        continue;
      }
      const std::string a = Avisos();
      const bool fora = a.find("Empregado 2 - Maria") != std::string::npos;
      // José is paid in every file: by his name, or in a file without names
      // by his CPF, or in one without either by his amount in cents or his
      // account (zeros on the left); Maria is read as he is.
      const std::string& texto = celulas.empty() ? conteudo : celulas;
      const char* const jose[] = {"JOSE", "98765432100", "0100000", "0001001"};
      const char* const maria[] = {"MARIA", "12345678909", "0050000", "0001002"};
      int como = 0;
      while (como < 4 && texto.find(jose[como]) == std::string::npos) ++como;
      if (como == 4) {
        ADD_FAILURE() << "José não está no arquivo: " << a;
        continue;
      }
      const bool paga = texto.find(maria[como]) != std::string::npos;
      EXPECT_NE(fora, paga) << a;
      EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, fora ? 1 : 0) << a;
      if (fora) {
        EXPECT_TRUE(a.find("não tem forma de lançamento neste leiaute - Valor: 500,00") !=
                        std::string::npos ||
                    a.find("sem tipo de conta - Valor: 500,00") != std::string::npos ||
                    a.find("cartão salário de outro banco") != std::string::npos)
            << a;
      } else {
        EXPECT_TRUE(tipo >= 1 && tipo <= 6) << a;
      }
      // Every batch's form is one of the credit forms of FEBRABAN's G029
      // (and its PIX transfer, 45, of the later editions), or for Itaú of
      // SISPAG's note 5 (06, 07 and 60 too): a cheque in HSBC's own table
      // (07) is none. Ailos's layouts write their own batch kind (30) there.
      static const std::set<std::string> g029 = {"01", "02", "03", "04", "05", "10", "41", "43", "45"};
      static const std::set<std::string> sispag = {"06", "07", "60"};
      for (const std::string& l : leiautes_teste::Linhas(conteudo)) {
        if (l.size() == 240 && l[7] == '1') {
          const std::string forma = leiautes_teste::Campo(l, 12, 13);
          EXPECT_NE(forma, "00") << l;
          if (codigoBanco != 85) {
            EXPECT_TRUE(g029.count(forma) || (codigoBanco == 341 && sispag.count(forma)))
                << "forma " << forma << ": " << l;
          }
        }
      }
    }
  }
}

// The company's own account in the headers: an agreement without its
// account digit (NULL or empty), without its agency's digit where the
// bank's agencies carry one (Banco do Brasil, Bradesco), or with a digit its
// bank's rule does not give, is refused naming it in every layout family,
// nothing written. Corrected, the same run writes its file.
TEST_P(FavorecidosRecusados, ConvenioSemDigitoOuComDigitoErradoRecusado) {
  enum Falta { ContaNula, ContaVazia, ContaErrada, AgenciaVazia, AgenciaErrada, Nenhuma };
  for (Falta f : {ContaNula, ContaVazia, ContaErrada, AgenciaVazia, AgenciaErrada, Nenhuma}) {
    for (const recusados::Leiaute& x : recusados::kLeiautes) {
      const std::string b = std::to_string(x.CodigoBanco);
      SCOPED_TRACE(std::string(x.Nome) + ": caso " + std::to_string(f));
      // Account 555's digit by each rule is X, P, 2 or 8, never 4; agency
      // 100's at Banco do Brasil and Bradesco is 7, never 9.
      const std::string conta = f == ContaNula    ? "NULL"
                                : f == ContaVazia ? "''"
                                : f == ContaErrada
                                    ? "'4'"
                                    : "'" + std::string(DigitoConta(x.CodigoBanco, "555")) + "'";
      const std::string agencia = f == AgenciaVazia ? "''"
                                  : f == AgenciaErrada
                                      ? "'9'"
                                      : "'" + std::string(DigitoAgencia100(x.CodigoBanco)) + "'";
      pl::ExecutarSQLDireto("UPDATE ESTABAGENCIA SET DIGITOCONTA = " + conta + " WHERE CODIGOBANCO = " + b);
      pl::ExecutarSQLDireto("UPDATE AGENCIA SET DIGITOAGENCIA = " + agencia +
                            " WHERE NUMEROAGENCIA = 100 AND CODIGOBANCO = " + b);
      const bool comRegra =
          x.CodigoBanco == 1 || x.CodigoBanco == 237 || x.CodigoBanco == 341 || x.CodigoBanco == 353;
      const bool agenciaComDigito = x.CodigoBanco == 1 || x.CodigoBanco == 237;
      std::string motivo;
      if (f == ContaNula || f == ContaVazia)
        motivo = "a conta 100/555 do banco " + b + " não tem o dígito verificador cadastrado";
      else if (f == ContaErrada && comRegra)
        motivo = "a conta 100/555 do banco " + b +
                 ": o dígito da conta \"4\" não confere: pela regra do banco " + b + ", o da conta 555 é " +
                 DigitoConta(x.CodigoBanco, "555");
      else if (f == AgenciaVazia && agenciaComDigito)
        motivo =
            "a agência 100 do banco " + b + " não tem o dígito verificador cadastrado em Agências Bancárias";
      else if (f == AgenciaErrada && agenciaComDigito)
        motivo = "a agência 100 do banco " + b +
                 ": o dígito da agência \"9\" não confere: pela regra do banco " + b +
                 ", o da agência 100 é 7 (Agências Bancárias)";
      std::string bytes;
      const std::string msg = MensagemDe([&] { bytes = Executar(x); });
      if (motivo.empty()) {
        EXPECT_EQ(msg, "");
        // Corrected (or a digit the bank's rule is not checked for): Maria's
        // agency 100 digit is the agreement's, wrong for her where the bank
        // checks it, so only José is sure to be paid.
        if (f == Nenhuma) {
          EXPECT_EQ(Pagamentos(x, bytes).size(), 2u) << Avisos();
        }
        continue;
      }
      EXPECT_EQ(
          msg,
          "Estabelecimento 1 - Matriz: " + motivo +
              "; por ele o banco identifica a conta a debitar, e recusaria o arquivo. Arquivo não gerado.");
      EXPECT_TRUE(std::filesystem::is_empty(pasta_));
    }
  }
}

// A PIX by account data reaches the payee's bank by its ISPB: only an ISPB
// of 8 digits goes, and 00000000 only as Banco do Brasil's. Maria's bank
// (Bradesco, or Banco do Brasil) with its ISPB NULL, empty, "0", 00000000,
// "123" or "ABCDEFGH": she stays out, named with the bank, unless the ISPB
// is her bank's; paid, segment B 233-240 carries it (FEBRABAN's PIX
// segment B; Bradesco PIX writes it there too).
TEST_P(FavorecidosRecusados, IspbQueNaoEUmIspbFicaForaNomeado) {
  const recusados::Leiaute pix[] = {recusados::kLeiautes[7], recusados::kLeiautes[8]};
  ASSERT_EQ(std::string(pix[0].Nome) + pix[1].Nome, "FEBRABAN PIXBradesco PIX");
  struct Caso {
    const char* ispb;  // nullptr NULL
    const char* motivo237;
    const char* motivo1;  // nullptr: paid
  } casos[] = {
      {nullptr, "o banco 237 não tem código ISPB cadastrado", "o banco 1 não tem código ISPB cadastrado"},
      {"", "o banco 237 não tem código ISPB cadastrado", "o banco 1 não tem código ISPB cadastrado"},
      {"0", "o código ISPB \"0\" do banco 237 não é um ISPB (8 algarismos)",
       "o código ISPB \"0\" do banco 1 não é um ISPB (8 algarismos)"},
      {"00000000", "o código ISPB 00000000 cadastrado no banco 237 é o do Banco do Brasil", nullptr},
      {"123", "o código ISPB \"123\" do banco 237 não é um ISPB (8 algarismos)",
       "o código ISPB \"123\" do banco 1 não é um ISPB (8 algarismos)"},
      {"ABCDEFGH", "o código ISPB \"ABCDEFGH\" do banco 237 não é um ISPB (8 algarismos)",
       "o código ISPB \"ABCDEFGH\" do banco 1 não é um ISPB (8 algarismos)"},
  };
  for (const Caso& c : casos) {
    for (int banco : {237, 1}) {
      pl::ExecutarSQLDireto("UPDATE BANCO SET CODIGOISPB = :i WHERE CODIGOBANCO = :b",
                            pl::VarArrayOf({c.ispb ? pl::Variant(c.ispb) : pl::Variant::Null(), banco}));
      for (const recusados::Leiaute& x : pix) {
        SCOPED_TRACE(std::string(x.Nome) + ": banco " + std::to_string(banco) + " ISPB " +
                     (c.ispb ? c.ispb : "NULL"));
        const char* motivo = banco == 237 ? c.motivo237 : c.motivo1;
        // José at Itaú, whose ISPB stays.
        const std::string bytes =
            Executar(x, "UPDATE FUNCCONTRATO SET CODIGOBANCO = CASE CODIGOFUNCCONTR WHEN 1 THEN 341 ELSE " +
                            std::to_string(banco) + " END, DIGITOCONTA = CASE CODIGOFUNCCONTR WHEN 1 THEN '" +
                            DigitoConta(341, "1001") + "' ELSE '" + DigitoConta(banco, "1002") + "' END");
        const std::vector<recusados::Pagamento> p = Pagamentos(x, bytes);
        std::string ispbMaria = "-";
        for (const auto& q : p)
          if (q.Nome == "MARIA") ispbMaria = q.Ispb;
        EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, motivo ? 1 : 0) << Avisos();
        if (motivo) {
          EXPECT_EQ(ispbMaria, "-");
          EXPECT_NE(Avisos().find("Empregado 2 - Maria - Banco: " + std::to_string(banco) +
                                  " - Agência: 100 - Conta: 1002 - " + motivo +
                                  ", pelo qual o PIX por dados da conta chega a ele - Valor: 500,00"),
                    std::string::npos)
              << Avisos();
        } else {
          EXPECT_EQ(ispbMaria, "00000000");
        }
      }
    }
    pl::ExecutarSQLDireto("UPDATE BANCO SET CODIGOISPB = '60701190' WHERE CODIGOBANCO IN (1, 237)");
  }
}

// A PIX by key needs no ISPB (the key reaches the account), but one written
// goes by the rule of account data: Maria paid by her CPF key, her bank's
// ISPB that is an ISPB (8 digits, 00000000 only Banco do Brasil's) goes in
// FEBRABAN's segment B 233-240; any other goes blank, never as 00000000,
// which would name Banco do Brasil ("123" would have been 00000123).
// Bradesco PIX leaves the field blank for every key.
TEST_P(FavorecidosRecusados, IspbDeChavePixSoComoIspb) {
  const recusados::Leiaute pix[] = {recusados::kLeiautes[7], recusados::kLeiautes[8]};
  ASSERT_EQ(std::string(pix[0].Nome) + pix[1].Nome, "FEBRABAN PIXBradesco PIX");
  pl::ExecutarSQLDireto(
      "UPDATE FUNCPIX SET TIPOCHAVEPIX = '3', CHAVEPIX = '12345678909' WHERE CODIGOFUNCCONTR = 2");
  struct Caso {
    const char* ispb;  // nullptr NULL
    int banco;
    bool vai;  // FEBRABAN writes it
  } casos[] = {
      {nullptr, 237, false}, {"", 237, false},    {"0", 237, false},        {"00000000", 237, false},
      {"00000000", 1, true}, {"123", 237, false}, {"ABCDEFGH", 237, false}, {"60746948", 237, true},
  };
  for (const Caso& c : casos) {
    pl::ExecutarSQLDireto("UPDATE BANCO SET CODIGOISPB = :i WHERE CODIGOBANCO = :b",
                          pl::VarArrayOf({c.ispb ? pl::Variant(c.ispb) : pl::Variant::Null(), c.banco}));
    for (const recusados::Leiaute& x : pix) {
      SCOPED_TRACE(std::string(x.Nome) + ": banco " + std::to_string(c.banco) + " ISPB " +
                   (c.ispb ? c.ispb : "NULL"));
      const std::string bytes =
          Executar(x, "UPDATE FUNCCONTRATO SET CODIGOBANCO = CASE CODIGOFUNCCONTR WHEN 1 THEN 341 ELSE " +
                          std::to_string(c.banco) + " END, DIGITOCONTA = CASE CODIGOFUNCCONTR WHEN 1 THEN '" +
                          DigitoConta(341, "1001") + "' ELSE '" + DigitoConta(c.banco, "1002") + "' END");
      EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, 0) << Avisos();
      std::string ispb = "-", forma, chave;
      for (const auto& q : Pagamentos(x, bytes))
        if (q.Nome == "MARIA") {
          ispb = q.Ispb;
          forma = q.FormaPix;
          chave = q.ChavePix;
        }
      EXPECT_EQ(forma, "03 ");
      EXPECT_EQ(chave, "12345678909");
      EXPECT_EQ(ispb, c.vai && x.Banco == 0 ? std::string(c.ispb) : std::string(8, ' '));
    }
    pl::ExecutarSQLDireto("UPDATE BANCO SET CODIGOISPB = '60701190' WHERE CODIGOBANCO IN (1, 237)");
  }
}

// The payee's check digits by the rule of her bank: right, she is paid and
// segment A carries her digit (42, FEBRABAN's account digit); wrong, or a
// character that is no digit, she stays out, named with the digit the rule
// gives; in a bank whose rule is not checked (Sicoob's) any digit or letter
// goes. A digit of two characters
// is never cut: the rule refuses it, or a layout whose field has one
// position refuses the file naming her.
TEST_P(FavorecidosRecusados, DigitosPelaRegraDoBancoDoFavorecido) {
  // Banco do Brasil's agency 300: 3x4 = 12, remainder 1, 10 as "X"; "5" is wrong.
  Inserir("AGENCIA", "CODIGOBANCO, NUMEROAGENCIA, DIGITOAGENCIA", pl::VarArrayOf({1, 300, "5"}));
  struct Caso {
    int banco, agencia;
    const char* conta;
    const char* digito;
    const char* motivo;  // nullptr: paid
  } casos[] = {
      // Banco do Brasil: 10015, 5x2 + 1x3 + 1x6 = 19, remainder 8, digit 3.
      {1, 100, "10015", "3", nullptr},
      {1, 100, "10015", "4",
       "o dígito da conta \"4\" não confere: pela regra do banco 1, o da conta 10015 é 3"},
      {1, 100, "10015", "-", "o dígito da conta \"-\" não é um algarismo nem uma letra"},
      {1, 100, "10015", "?", "o dígito da conta \"?\" não é um algarismo nem uma letra"},
      {1, 300, "10015", "3",
       "o dígito da agência \"5\" não confere: pela regra do banco 1, o da agência 300 é X (Agências "
       "Bancárias)"},
      // Bradesco: 77001 by 2 to 7 from the right, 2 + 35 + 42 = 79, remainder 2, digit 9.
      {237, 100, "77001", "9", nullptr},
      {237, 100, "77001", "8",
       "o dígito da conta \"8\" não confere: pela regra do banco 237, o da conta 77001 é 9"},
      // Itaú: 0100 88002 by 2 1 2 1 ..., 1 + 7 + 8 + 4 = 20, digit 0.
      {341, 100, "88002", "0", nullptr},
      {341, 100, "88002", "00",
       "o dígito da conta \"00\" não confere: pela regra do banco 341, o da conta 88002 é 0"},
      // Santander: 0100 00 00001002, 7 + 1 + 6 = 14, digit 6.
      {353, 100, "1002", "6", nullptr},
      {353, 100, "1002", "5",
       "o dígito da conta \"5\" não confere: pela regra do banco 353, o da conta 1002 é 6"},
      // Caixa: 0100, her savings account's operation 013 and 00020021 by 8
      // to 2, then 9 to 2: 7 + 3 + 6 + 12 + 6 + 2 = 36, x 10 = 360, mod 11 = 8.
      {104, 100, "20021", "8", nullptr},
      {104, 100, "20021", "5",
       "o dígito da conta \"5\" não confere: pela regra do banco 104, o da conta 20021 (operação 013) é 8"},
      {756, 100, "98765", "Z", nullptr},
  };
  for (const Caso& c : casos) {
    for (const recusados::Leiaute& x : recusados::kLeiautes) {
      if (x.CodigoBanco != c.banco) continue;
      SCOPED_TRACE(std::string(x.Nome) + ": " + std::to_string(c.agencia) + "/" + c.conta + "-" + c.digito);
      const std::string bytes = Executar(
          x, "UPDATE FUNCCONTRATO SET NUMEROAGENCIA = " + std::to_string(c.agencia) + ", NUMEROCONTA = '" +
                 c.conta + "', DIGITOCONTA = '" + c.digito + "' WHERE CODIGOFUNCCONTR = 2");
      std::string digito = "-";
      for (const auto& q : Pagamentos(x, bytes))
        if (q.Nome == "MARIA") digito = q.Digito;
      if (c.motivo) {
        EXPECT_EQ(digito, "-");
        EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, 1);
        EXPECT_NE(Avisos().find("Empregado 2 - Maria - Banco: " + std::to_string(c.banco) +
                                " - Agência: " + std::to_string(c.agencia) + " - Conta: " + c.conta + " - " +
                                c.motivo + " - Valor: 500,00"),
                  std::string::npos)
            << Avisos();
      } else {
        EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, 0) << Avisos();
        if (!x.Detalhe) {
          EXPECT_EQ(pl::Trim(digito), c.digito);
        }
      }
    }
  }
  // A digit of two characters in a bank whose rule is not checked: Sicoob's
  // 240 takes two positions (42-43, the account's and the agency and
  // account's digits); the cooperative 240 layouts have one, and refuse the
  // file naming her, never writing "1" for "12".
  Convenio(748);
  const recusados::Leiaute sicoob = recusados::kLeiautes[4];
  ASSERT_EQ(std::string(sicoob.Nome), "Sicoob 240");
  const std::vector<recusados::Pagamento> p = Pagamentos(
      sicoob, Executar(sicoob, "UPDATE FUNCCONTRATO SET DIGITOCONTA = '12' WHERE CODIGOFUNCCONTR = 2"));
  ASSERT_EQ(p.size(), 2u) << Avisos();
  EXPECT_EQ((p[0].Nome == "MARIA" ? p[0] : p[1]).Digito, "12");
  const recusados::Leiaute semLinha{748, 20748, "Sicredi 240 sem a última linha", false, false, nullptr, 0, 0,
                                    0,   0};
  const std::string msg = MensagemDe(
      [&] { Executar(semLinha, "UPDATE FUNCCONTRATO SET DIGITOCONTA = '12' WHERE CODIGOFUNCCONTR = 2"); });
  EXPECT_EQ(msg,
            "Leiaute Sicredi 240, Segmento A, posição 42 (DigitoConta), favorecido F000002 (empresa 1, "
            "Empregado 2, "
            "Maria): o valor \"12\" não cabe em 1 posição. Arquivo não gerado.");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
}

// A payment date typed on a holiday of the establishment's table is warned
// of, naming the holiday and the table, and so is a Saturday or a Sunday
// (05 and 06/07/2025); the file is written with the date typed. Another
// day, or a holiday of another table, says nothing.
TEST_P(FavorecidosRecusados, DataDePagamentoEmFeriadoAvisada) {
  Inserir("TABELAFERIADO", "CODIGOTABFERIADO, DESCRTABFERIADO", pl::VarArrayOf({3, "Feriados de São Paulo"}));
  Inserir("FERIADO", "CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO",
          pl::VarArrayOf({3, D(2025, 7, 9), "Revolução Constitucionalista"}));
  Inserir("TABELAFERIADO", "CODIGOTABFERIADO, DESCRTABFERIADO", pl::VarArrayOf({4, "Outra"}));
  Inserir("FERIADO", "CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO",
          pl::VarArrayOf({4, D(2025, 7, 4), "Outro"}));
  pl::ExecutarSQLDireto("UPDATE ESTAB SET CODIGOTABFERIADO = 3");
  const recusados::Leiaute bb = recusados::kLeiautes[0];
  struct Caso {
    int dia;
    const char* titulo;  // nullptr: nothing said
    const char* aviso;
  } casos[] = {
      {9, "Data de pagamento em feriado",
       "A data de pagamento 09/07/2025 é feriado (Revolução Constitucionalista) na tabela de feriados 3 "
       "(Feriados de São Paulo) do estabelecimento 1: o banco não credita em feriado. Confira a data "
       "antes de enviar o arquivo."},
      {4, nullptr, nullptr},
      {6, "Data de pagamento em fim de semana",
       "A data de pagamento 06/07/2025 é um domingo: o banco não credita em fim de semana. Confira a data "
       "antes de enviar o arquivo."},
      {5, "Data de pagamento em fim de semana",
       "A data de pagamento 05/07/2025 é um sábado: o banco não credita em fim de semana. Confira a data "
       "antes de enviar o arquivo."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dia);
    e_ = CriarExportadorSalario(bb.CodigoBanco, bb.Banco);
    Configurar(*e_, bb.CodigoBanco);
    e_->DataPgto = pl::EncodeDate(2025, 7, c.dia);
    e_->Executar();
    for (const char* texto : {"Data de pagamento em feriado", "Data de pagamento em fim de semana"})
      EXPECT_EQ(Avisos().find(texto) != std::string::npos, c.titulo && std::string(c.titulo) == texto)
          << Avisos();
    if (c.aviso) {
      EXPECT_NE(Avisos().find(c.aviso), std::string::npos) << Avisos();
    }
    EXPECT_FALSE(e_->GetGerenteAviso().FTemErros) << Avisos();
    std::size_t arquivos = 0;
    for (const auto& f : std::filesystem::directory_iterator(pasta_)) {
      ++arquivos;
      // The date the bank reads: segment A 94-101.
      const std::vector<std::string> l = leiautes_teste::Linhas(pl::LerArquivo(f.path().string()));
      EXPECT_EQ(leiautes_teste::Campo(l[2], 94, 101), "0" + std::to_string(c.dia) + "072025");
      std::filesystem::remove(f.path());
    }
    EXPECT_EQ(arquivos, 1u);
  }
}

}  // namespace teste_regras
