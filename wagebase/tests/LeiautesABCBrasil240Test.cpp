// Banco ABC Brasil 240-position salary credit file.
#include "LeiautesABCBrasil240Campos.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportABCBrasil240.h"

namespace credito8 {
namespace {

TnEnderecoEstabABC Endereco() {
  return {.DescrTipoLograd = "RUA",
          .Endereco = "DAS FLORES",
          .Numero = "100",
          .Complemento = "SALA 2",
          .Cep = "01310-100",
          .NomeMunic = "SÃO PAULO",
          .SiglaEstado = "SP"};
}

class ABCBrasil240 : public LeiautesCredito8 {
 protected:
  std::string Gerar(const TArqSal& d, const TnEnderecoEstabABC& estab = Endereco()) {
    e_ = std::make_unique<TnmoxOExportABCBrasil240>();
    e_->PastaArq = pasta_;
    e_->CodigoEmpresa = 12;
    e_->CodigoEstab = 1;
    return e_->GravarArquivo(d, estab);
  }
  std::vector<std::string> Arquivo(const TArqSal& d) {
    const std::string nome = Gerar(d);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
  static std::unique_ptr<TArqSal> DadosGolden() {
    auto d = Dados(246);
    TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
    a.Nome = "JOSÉ DA SILVA";
    TRegE& c = Favorecido(*d, "P000123", 1, 500.00);
    c.CodigoBanco = 1;
    c.NumeroAgencia = 555;
    c.NumeroConta = "333333";
    c.DigitoConta = "91";
    c.Nome = "ANA SOUZA";
    c.CpfFunc = 11122233344;
    TRegE& b = Favorecido(*d, "T000456", 2, 2000.125);
    b.CodigoBanco = 237;
    b.NumeroAgencia = 4321;
    b.NumeroConta = "22222";
    b.DigitoConta = "";
    b.Nome = "PRESTADOR DE SERVICOS";
    b.CpfFunc = 98765432100;
    return d;
  }
  std::unique_ptr<TnmoxOExportABCBrasil240> e_;
};

TEST_F(ABCBrasil240, ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden();
  const std::string nome = Gerar(*d);
  EXPECT_EQ(nome, pasta_ + "/1234567800019520260305.TXT");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("ABCBrasil240.golden"));
  ConferirForma(bytes, 240);
  EXPECT_NE(bytes.find("JOSE DA SILVA"), std::string::npos);  // ASCII: the accent off
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 9u);
  ConferirCampos(l, kCamposABCBrasil240, std::size(kCamposABCBrasil240));
  const std::string texto = e_->GetGerenteAviso().ParaTexto();
  EXPECT_NE(texto.find("Arquivo gerado com sucesso"), std::string::npos) << texto;
  EXPECT_NE(texto.find(nome), std::string::npos) << texto;
}

TEST_F(ABCBrasil240, LotesPorMudancaDeTipoDeContaTambemDoTipoZero) {
  struct Caso {
    std::initializer_list<int> tipos;
    const char* lotes;  // batch number of every segment A, in file order
    int linhas;
  } casos[] = {
      {{1, 1, 2, 1}, "0001000100020003", 12},
      {{0, 1}, "00010002", 8},
      {{1, 0}, "00010002", 8},
      {{1, 0, 1}, "000100020003", 11},
      {{0, 0}, "00010001", 6},
  };
  for (const Caso& c : casos) {
    auto d = Dados(246);
    Favorecidos(*d, c.tipos);
    const auto l = Arquivo(*d);
    ASSERT_EQ(static_cast<int>(l.size()), c.linhas) << c.lotes;
    std::string lotes;
    int cabecalhos = 0, trailers = 0;
    for (const std::string& linha : l) {
      if (linha[7] == '3') lotes += Campo(linha, 4, 7);
      if (linha[7] == '1') ++cabecalhos;
      if (linha[7] == '5') {
        ++trailers;
        EXPECT_EQ(Campo(linha, 4, 7), ComDigitos(trailers, 4));
      }
    }
    EXPECT_EQ(lotes, c.lotes);
    // Every batch opened is closed before the next one and at the end.
    EXPECT_EQ(cabecalhos, trailers);
    EXPECT_EQ(l.back().substr(17, 12), ComDigitos(cabecalhos, 6) + ComDigitos(c.linhas, 6)) << c.lotes;
    for (std::size_t k = 1; k + 1 < l.size(); ++k) {
      if (l[k][7] == '1') {
        EXPECT_TRUE(l[k - 1][7] == '0' || l[k - 1][7] == '5') << k;
      }
    }
  }
}

TEST_F(ABCBrasil240, ValorFinalidadeEDigitoDaConta) {
  auto d = Dados(246);
  Favorecido(*d, "F000001", 1, 1234.5);
  auto l = Arquivo(*d);
  EXPECT_EQ(Campo(l[2], 120, 134), "000000000123450");
  EXPECT_EQ(Campo(l[3], 18, 41), "000003000000000000123450");

  struct Caso {
    const char* chave;
    const char* finalidade;
  } casos[] = {{"T000001", "00005"}, {"t000001", "00005"}, {"P000001", "00101"}, {"p000001", "00101"},
               {"F000001", "00004"}, {"", "00004"}};
  for (const Caso& c : casos) EXPECT_EQ(TnmoxOExportABCBrasil240::Finalidade(c.chave), c.finalidade) << c.chave;
  struct Dig {
    const char* digito;
    const char* esperado;
  } digitos[] = {{"12", "12"}, {"7", " 7"}, {"", "  "}, {"123", " 1"}};
  for (const Dig& c : digitos) EXPECT_EQ(TnmoxOExportABCBrasil240::DigitoConta(c.digito), c.esperado) << c.digito;

  // 0.125 twice: details 12 and 12, trailer 24.
  auto d2 = Dados(246);
  Favorecido(*d2, "F000001", 1, 0.125);
  Favorecido(*d2, "F000002", 1, 0.125);
  l = Arquivo(*d2);
  EXPECT_EQ(Campo(l[4], 18, 41), "000004000000000000000024");
}

TEST_F(ABCBrasil240, InscricaoDeObraUsaOSocioNosCabecalhosMasNaoNoNome) {
  auto d = Dados(246);
  d->TipoInscr = 3;
  d->InscrFederal = "123456789012";
  Favorecido(*d, "F000001", 1, 10);
  const std::string nome = Gerar(*d);
  EXPECT_EQ(nome, pasta_ + "/12345678901220260305.TXT");
  const auto l = Linhas(pl::LerArquivo(nome));
  EXPECT_EQ(Campo(l[0], 18, 32), "100098765432100");
  EXPECT_EQ(Campo(l[1], 18, 32), "100098765432100");
}

TEST_F(ABCBrasil240, SemFavorecidoEnderecoVazioEFalha) {
  // No payee: no remittance, so no file and no notice.
  auto d = Dados(246);
  EXPECT_EQ(Gerar(*d), "");
  EXPECT_EQ(ArquivosNaPasta(), 0);
  EXPECT_TRUE(e_->GetGerenteAviso().IsEmpty());
  std::vector<std::string> l;

  // An establishment without address row: an empty block of its width.
  Favorecido(*d, "F000001", 1, 10);
  const std::string nome = Gerar(*d, TnEnderecoEstabABC{});
  l = Linhas(pl::LerArquivo(nome));
  EXPECT_EQ(Campo(l[1], 143, 222), std::string(30, ' ') + "00000" + std::string(45, ' '));

  pl::GravarConteudoEmArquivo(nome, "remessa anterior");
  Favorecido(*d, "F000002", 1, 10).NumeroAgencia = 123456;
  const std::string msg = MensagemDe([&] { Gerar(*d); });
  EXPECT_NE(msg.find("Segmento A, posições 24 a 28 (NumeroAgencia), favorecido F000002"), std::string::npos) << msg;
  EXPECT_EQ(pl::LerArquivo(nome), "remessa anterior");
  EXPECT_EQ(ArquivosNaPasta(), 1);
}

TEST_F(ABCBrasil240, EscolhidoPeloBancoComQualquerLeiauteMenosZero) {
  for (int banco : {1, 246, 10246, 99999})
    EXPECT_EQ(NomeClasseExportadorSalario(246, banco), "TnmoxOExportABCBrasil240") << banco;
  EXPECT_NE(dynamic_cast<TnmoxOExportABCBrasil240*>(CriarExportadorSalario(246, 1).get()), nullptr);
  EXPECT_EQ(MensagemDe([] { CriarExportadorSalario(246, 0); }),
            "Banco 246 não disponível para Exportação de Salários!");
}

}  // namespace
}  // namespace credito8
