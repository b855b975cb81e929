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
#include <string>
#include <vector>

#include "LeiautesLinhas.h"
#include "platform/core/Config.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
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
    pl::ExecutarSQLDireto(
        "UPDATE FUNCCONTRATO SET CODIGOBANCO = :b, NUMEROAGENCIA = 100, NUMEROCONTA = CAST(1000 + "
        "CODIGOFUNCCONTR AS VARCHAR(10)), DIGITOCONTA = CASE CODIGOFUNCCONTR WHEN 1 THEN :d1 ELSE :d2 END",
        pl::VarArrayOf({x.CodigoBanco, DigitoConta(x.CodigoBanco, "1001"), DigitoConta(x.CodigoBanco, "1002")}));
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
      // Itaú's and Santander's account digit sums the agency too: 0200
      // 01002, 2 + 1 + 4 = 7, digit 3; 0200 00 00001002, 4 + 1 + 6 = 11, digit 9.
      if (c.soPix)
        maria += x.CodigoBanco == 341   ? ", DIGITOCONTA = '3'"
                 : x.CodigoBanco == 353 ? ", DIGITOCONTA = '9'"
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
// "X"), or in a bank whose rule is not checked (Caixa's account without its
// operation, Sicoob's). Itaú's modulo 10, Santander's and Bradesco's rules
// give 10017 a digit, 1, 2 and "P": she stays out there, named with it.
TEST_P(FavorecidosRecusados, DigitoXMinusculoVaiMaiusculo) {
  for (const recusados::Leiaute& x : recusados::kLeiautes) {
    SCOPED_TRACE(x.Nome);
    const std::string bytes =
        Executar(x, "UPDATE FUNCCONTRATO SET NUMEROCONTA = '10017', DIGITOCONTA = 'x' WHERE CODIGOFUNCCONTR = 2");
    const char* certo = x.CodigoBanco == 341 ? "1" : x.CodigoBanco == 353 ? "2" : x.CodigoBanco == 237 ? "P" : "";
    if (*certo) {
      EXPECT_EQ(e_->GetGerarSalario().ForaDoArquivo, 1) << Avisos();
      EXPECT_NE(Avisos().find("o dígito da conta \"X\" não confere: pela regra do banco " +
                              std::to_string(x.CodigoBanco) + ", o da conta 10017 é " + certo +
                              " - Valor: 500,00"),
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

}  // namespace teste_regras
