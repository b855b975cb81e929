// Itaú 240-position salary credit files with payslip segments (layout 20341)
// and without ISPB (layout 40341).
#include "LeiautesItauDescEvento240Campos.h"
#include "LeiautesDoc.h"
#include "LeiautesItauSemISPB240Campos.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nmoxOExportItauDescEvento.h"
#include "wagebase/banklayouts/nmoxOExportItauSemISPB.h"
#include "wagebase/salarypayment/Moxomascevento.h"

namespace credito8 {
namespace {

// References given by the test: "30,00" for every event.
class MascaraFixa : public TmoxOMascEvento {
 public:
  using TmoxOMascEvento::GetReferEventEx;
  std::string Texto = " 30,00 ";
  std::string GetReferEventEx(int, int, int, double, bool) override { return Texto; }
};

// The payslips are not read: a fixed calculation type, no payslip events.
template <class Base>
class SemBanco : public Base {
 public:
  int TipoCalc = 1;
  int PegarCodigoTipoCalc(int, int) const override { return TipoCalc; }

 protected:
  void CarregarHolerite(TnMoxOEventosTotais&, const TRegE&) override {}
};

template <class Exportador>
class Itau240 : public LeiautesCredito8 {
 protected:
  std::string Gerar(const TArqSal& d, bool holerite = false) {
    e_ = std::make_unique<SemBanco<Exportador>>();
    e_->PastaArq = pasta_;
    e_->CodigoEmpresa = 12;
    e_->CodigoPerCalculo = 3;
    e_->GerarHolerit = holerite;
    e_->TipoCalc = tipoCalc_;
    return e_->GravarArquivo(d);
  }
  std::vector<std::string> Arquivo(const TArqSal& d, bool holerite = false) {
    const std::string nome = Gerar(d, holerite);
    auto l = Linhas(pl::LerArquivo(nome));
    fs::remove(nome);
    return l;
  }
  // "servico/forma:" of each batch header and the payee keys of its segments A.
  static std::string Lotes(const std::vector<std::string>& l) {
    std::string r;
    for (const std::string& x : l) {
      if (x[7] == '1') r += Campo(x, 10, 11) + "/" + Campo(x, 12, 13) + ":";
      if (x[7] == '3' && x[13] == 'A') r += " " + Campo(x, 55, 61);
      if (x[7] == '5') r += " | ";
    }
    return r;
  }
  static std::unique_ptr<TArqSal> DadosGolden() {
    auto d = Dados(341);
    TRegE& a = Favorecido(*d, "F000123", 1, 1000.125);
    a.Nome = "JOSÉ DA SILVA";
    a.CodigoTipoCalc = 1;
    TRegE& b = Favorecido(*d, "F000456", 4, 2000.125);
    b.CodigoBanco = 237;
    b.NumeroAgencia = 4321;
    b.NumeroConta = "22222";
    b.DigitoConta = "";
    b.Nome = "MARIA OLIVEIRA";
    b.CpfFunc = 98765432100;
    b.TipoExportacao = 2;
    TRegE& c = Favorecido(*d, "P000123", 1, 500.00);
    c.CodigoBanco = 1;
    c.NumeroAgencia = 555;
    c.NumeroConta = "333333";
    c.DigitoConta = "9";
    c.Nome = "ANA SOUZA";
    c.CpfFunc = 11122233344;
    c.CodigoTipoCalc = 8;
    return d;
  }
  int tipoCalc_ = 1;
  std::unique_ptr<SemBanco<Exportador>> e_;
};

using ItauDescEvento240 = Itau240<TmoxOExportItauDescEvento>;
using ItauSemISPB240 = Itau240<TmoxOExportItauSemISPB>;

// ---- With payslip segments -------------------------------------------------

TEST_F(ItauDescEvento240, ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = DadosGolden();
  d->Razao = "081";
  const std::string nome = Gerar(*d);
  EXPECT_EQ(nome, pasta_ + "/ITAU0503.txt");
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("ItauDescEvento240.golden"));
  ConferirForma(bytes, 240);
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 11u);
  ConferirCampos(l, kCamposItauDescEvento240, std::size(kCamposItauDescEvento240));
  EXPECT_NE(e_->GetGerenteAviso().ParaTexto().find("Arquivo gerado com sucesso"), std::string::npos);
}

// Consecutive payees share a batch while their service type and form code
// stay the same: a change of either opens a new batch.
TEST_F(ItauDescEvento240, LotesDePagamentosConsecutivos) {
  struct Caso {
    std::vector<std::pair<const char*, int>> favorecidos;  // key, account type
    const char* esperado;
  } casos[] = {
      // An alimony beneficiary goes with the salaries (once in 20).
      {{{"F000001", 1}, {"P000002", 1}, {"F000003", 1}}, "30/01: F000001 P000002 F000003 | "},
      {{{"F000001", 1}, {"P000002", 2}, {"F000003", 1}},
       "30/01: F000001 | 20/05: P000002 | 30/01: F000003 | "},
      {{{"F000001", 1}, {"F000002", 1}}, "30/01: F000001 F000002 | "},
      {{{"F000001", 1}, {"F000002", 4}}, "30/01: F000001 | 30/60: F000002 | "},
      {{{"F000001", 2}, {"F000002", 3}}, "20/05: F000001 | 30/41: F000002 | "},
      {{{"F000001", 3}, {"P000002", 3}}, "30/41: F000001 P000002 | "},
      {{{"T000001", 4}, {"F000002", 0}}, "20/60: T000001 | 20/00: F000002 | "},
  };
  for (const Caso& c : casos) {
    auto d = Dados(341);
    for (auto [chave, tipo] : c.favorecidos) Favorecido(*d, chave, tipo, 10);
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(Lotes(Arquivo(*d)), c.esperado);
  }
}

// A salary to another bank, read by Itaú's positions: batch header service
// (10-11) and form (12-13), segment A clearing house (18-20), DOC purpose
// (218-219) and TED purpose (220-224). DOC only up to 29/02/2024 and under
// the threshold; from 01/03/2024 a TED whatever the amount; a salary is
// declared in the salary service with the salary purposes.
TEST_F(ItauDescEvento240, SalarioEmOutroBancoPorTedDesdeOFimDoDoc) {
  struct Caso {
    int ano, mes, dia;
    double limite, valor;
    const char* chave;
    const char* esperado;  // service/form, 18-20, 218-219, 220-224
  } casos[] = {
      {2025, 7, 4, 0, 1500, "F000001", "30/41 000 |  |00004"},
      {2024, 3, 1, 5000, 10, "F000001", "30/41 000 |  |00004"},
      {2024, 2, 29, 5000, 10, "F000001", "30/03 000 |06|     "},
      {2024, 2, 29, 5000, 5000, "F000001", "30/41 000 |  |00004"},
      {2024, 2, 29, 0, 900000, "F000001", "30/03 000 |06|     "},
      // An alimony beneficiary once went as a supplier (20, 00005): alimony
      // is a salaries' entry (HP10) and the central bank's purpose 00101,
      // by DOC (while it existed) Itaú's "13".
      {2025, 7, 4, 0, 1500, "P000001", "30/41 000 |  |00101"},
      {2024, 2, 29, 5000, 10, "P000001", "30/03 000 |13|     "},
  };
  for (const Caso& c : casos) {
    auto d = Dados(341);
    d->ValorTransfEletronica = c.limite;
    Favorecido(*d, c.chave, 3, c.valor).DataPgto = pl::EncodeDate(c.ano, c.mes, c.dia);
    const auto l = Arquivo(*d);
    ASSERT_EQ(l.size(), 5u);
    SCOPED_TRACE(std::to_string(c.dia) + "/" + std::to_string(c.mes) + "/" + std::to_string(c.ano) + " " +
                 std::to_string(c.valor));
    EXPECT_EQ(Campo(l[1], 10, 11) + "/" + Campo(l[1], 12, 13) + " " + Campo(l[2], 18, 20) + " |" +
                  Campo(l[2], 218, 219) + "|" + Campo(l[2], 220, 224),
              c.esperado);
  }
}

TEST_F(ItauDescEvento240, SemFavorecidoNaoGravaArquivoNemMensagem) {
  // No payee: no remittance, so no file (not even an empty batch) and no notice.
  auto d = Dados(341);
  EXPECT_EQ(Gerar(*d), "");
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  EXPECT_TRUE(e_->GetGerenteAviso().IsEmpty());
}

TEST_F(ItauDescEvento240, VersoesEnderecoEHoleriteNoLote) {
  struct Caso {
    const char* razao;
    bool holerite;
    int tipoCalc;
    const char* versoes;   // file 15-17 + batch 14-16
    const char* codigo;    // batch 103-104
    const char* endereco;  // batch 143-177
  } casos[] = {
      {"081", false, 1, "081040", "  ", "RUA DAS FLORES                00100"},
      {"", true, 1, "080040", "01", "RUA DAS FLORES                00100"},
      {"081", true, 21, "081040", "04", "RUA DAS FLORES                00100"},
      {"", false, 1, "060031", "  ", "                              00000"},
      {"", true, 5, "080040", "  ", "RUA DAS FLORES                00100"},
  };
  for (const Caso& c : casos) {
    auto d = Dados(341);
    d->Razao = c.razao;
    Favorecido(*d, "F000001", 1, 10);
    tipoCalc_ = c.tipoCalc;
    const auto l = Arquivo(*d, c.holerite);
    SCOPED_TRACE(std::string(c.razao) + " " + std::to_string(c.holerite) + " " + std::to_string(c.tipoCalc));
    EXPECT_EQ(Campo(l[0], 15, 17) + Campo(l[1], 14, 16), c.versoes);
    EXPECT_EQ(Campo(l[1], 103, 104), c.codigo);
    EXPECT_EQ(Campo(l[1], 143, 177), c.endereco);
    EXPECT_EQ(Campo(l[1], 213, 222),
              c.holerite || std::string(c.razao) == "081" ? "01310100SP" : "00000000  ");
    EXPECT_EQ(Campo(l[2], 218, 219), c.holerite ? "21" : "  ");
  }
  EXPECT_EQ(TmoxOExportItauDescEvento::CodigoHoleriteLote(0, "2"), "07");
  EXPECT_EQ(TmoxOExportItauDescEvento::CodigoHoleriteLote(0, "12"), "");
  EXPECT_EQ(TmoxOExportItauDescEvento::CodigoHoleriteLote(7, "") +
                TmoxOExportItauDescEvento::CodigoHoleriteLote(8, "") +
                TmoxOExportItauDescEvento::CodigoHoleriteLote(9, "") +
                TmoxOExportItauDescEvento::CodigoHoleriteLote(10, "") +
                TmoxOExportItauDescEvento::CodigoHoleriteLote(15, "") +
                TmoxOExportItauDescEvento::CodigoHoleriteLote(20, ""),
            "030203051004");
}

TEST_F(ItauDescEvento240, TipoDePagamentoEFinalidadeDoSegmentoA) {
  struct Caso {
    int tipoExportacao, tipoCalc, categoria;
    const char* tipo;
    int pensao;
    const char* esperado;
  } casos[] = {
      {1, 1, 101, "F", 0, "HP01"},  {1, 1, 101, "P", 1, "HP10"},  {1, 1, 101, "P", 0, "HP01"},
      {1, 8, 101, "F", 0, "HP06"},  {1, 12, 101, "F", 0, "HP06"}, {1, 20, 101, "F", 0, "HP03"},
      {1, 21, 101, "F", 0, "HP03"}, {1, 5, 101, "F", 0, ""},      {2, 5, 101, "F", 0, "HP02"},
      {3, 0, 101, "F", 0, "HP07"},  {4, 1, 101, "T", 0, ""},      {2, 1, 901, "F", 0, "HP11"},
  };
  for (const Caso& c : casos) {
    TRegE r;
    r.TipoExportacao = static_cast<std::uint8_t>(c.tipoExportacao);
    r.CodigoTipoCalc = c.tipoCalc;
    r.CategeSocial = static_cast<std::int16_t>(c.categoria);
    r.Tipo = c.tipo;
    EXPECT_EQ(TmoxOExportItauDescEvento::CodigoTipoPagamento(r, c.pensao != 0), c.esperado)
        << c.tipoExportacao << " " << c.tipoCalc << " " << c.categoria;
  }
  // In the file only with instruction code "1707"; the payslip purpose by
  // origin and the batch's calculation type; a termination gets none.
  auto d = Dados(341);
  Favorecido(*d, "F000001", 1, 10).CodigoTipoCalc = 1;
  Favorecido(*d, "F000002", 1, 10).Origem = "F";
  Favorecido(*d, "F000003", 1, 10).Origem = "R";
  tipoCalc_ = 21;
  auto l = Arquivo(*d, true);
  EXPECT_EQ(Campo(l[2], 178, 197), "HP01HP03            ");
  EXPECT_EQ(Campo(l[3], 178, 197), "    HP02            ");
  EXPECT_EQ(Campo(l[4], 178, 197), "                    ");
  d->CodigoInstrucao = "";
  l = Arquivo(*d, false);
  EXPECT_EQ(Campo(l[2], 178, 197), std::string(20, ' '));
  EXPECT_EQ(Campo(l[1], 33, 36), "    ");
}

TEST_F(ItauDescEvento240, EntradasDoSegmentoE) {
  MascaraFixa m;
  TnListaEventos lista;
  for (int i = 1; i <= 5; ++i)
    lista.push_back(
        std::make_unique<TnEvento>(i, 1, 1, "01", "Salário " + std::to_string(i), 30, 1000.5 * i));
  TmoxOExportItauDescEvento e;
  const auto r = e.GerarRegE(lista, m, 7);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].size(), 200u);
  EXPECT_EQ(r[0].substr(0, 50), "30,00-Salario 1                    000000000100050");
  EXPECT_EQ(r[1], "30,00-Salario 5                    000000000500250");

  // An event with two detail lines: three entries, the event's value zeros.
  TnListaEventos comDetalhes;
  comDetalhes.push_back(
      std::make_unique<TnEvento>(20, 3, 2, "97", "  Plano de saúde com descrição longa  ", 0, 350));
  for (int i = 1; i <= 2; ++i) {
    auto det = std::make_unique<TnEventoDet>();
    det->Descricao = i == 1 ? " Titular " : "Dependente João";
    det->Referencia = " PLANO ";
    det->Valor = 100.0 * i + 50;
    comDetalhes.front()->Detalhes.push_back(std::move(det));
  }
  const auto d = e.GerarRegE(comDetalhes, m, 7);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0],
            "30,00-Plano de saude com desc      000000000000000"
            "PLANO-Titular                      000000000015000"
            "PLANO-Dependente Joao              000000000025000");
  EXPECT_TRUE(e.GerarRegE(TnListaEventos{}, m, 7).empty());
}

TEST_F(ItauDescEvento240, EscolhidoPorBancoELeiaute) {
  EXPECT_EQ(NomeClasseExportadorSalario(341, 20341), "TmoxOExportItauDescEvento");
  EXPECT_NE(dynamic_cast<TmoxOExportItauDescEvento*>(CriarExportadorSalario(341, 20341).get()), nullptr);
  EXPECT_EQ(NomeClasseExportadorSalario(341, 40341), "TmoxOExportItauSemISPB");
  EXPECT_NE(dynamic_cast<TmoxOExportItauSemISPB*>(CriarExportadorSalario(341, 40341).get()), nullptr);
}

// ---- Without ISPB ----------------------------------------------------------

TEST_F(ItauSemISPB240, ArquivoIgualAoGoldenByteAByteECampoACampo) {
  auto d = Dados(341);
  d->TipoInscr = 3;
  d->CodigoInstrucao = "";
  d->ValidaCpfFuncionario = "0";
  d->ValorTransfEletronica = 4999.99;
  Favorecido(*d, "F000123", 1, 1000.125).Nome = "JOSÉ DA SILVA";
  TRegE& b = Favorecido(*d, "F000456", 3, 5000.00);
  b.CodigoBanco = 237;
  b.NumeroAgencia = 4321;
  b.NumeroConta = "22222";
  b.DigitoConta = "";
  b.Nome = "MARIA OLIVEIRA";
  b.CpfFunc = 98765432100;
  TRegE& c = Favorecido(*d, "F000789", 3, 100.00);
  c.CodigoBanco = 1;
  c.NumeroAgencia = 555;
  c.NumeroConta = "333333";
  c.DigitoConta = "9";
  c.Nome = "ANA SOUZA";
  c.CpfFunc = 11122233344;
  c.DataPgto = leiautes_teste::UltimoDiaDoc();  // a DOC: paid while DOC existed
  TRegE& p = Favorecido(*d, "F000999", 1, 300.00);
  p.Nome = "PEDRO SANTOS";
  p.CpfFunc = 55566677788;
  const std::string nome = Gerar(*d);
  const std::string bytes = pl::LerArquivo(nome);
  EXPECT_EQ(bytes, Golden("ItauSemISPB240.golden"));
  ConferirForma(bytes, 240);
  const std::vector<std::string> l = Linhas(bytes);
  ASSERT_EQ(l.size(), 12u);
  ConferirCampos(l, kCamposItauSemISPB240, std::size(kCamposItauSemISPB240));
}

// Every payee goes into the batch of its own service type and form code,
// also when a payee of an earlier form comes after another form of the same
// service type: Itaú's layout takes a batch of a single payment type and a
// single form (its section 2.2), so a current-account credit never rides in
// the batch of a savings or another bank's credit.
TEST_F(ItauSemISPB240, LotesPorTipoDeServicoEForma) {
  for (const auto& [tipos, esperado] :
       {std::pair{std::vector<int>{1, 2, 1}, "30/01: F000001 F000003 | 20/05: F000002 | "},
        std::pair{std::vector<int>{1, 4, 1}, "30/01: F000001 F000003 | 30/60: F000002 | "},
        std::pair{std::vector<int>{4, 1, 4, 1}, "30/60: F000001 F000003 | 30/01: F000002 F000004 | "}}) {
    auto d = Dados(341);
    for (int t : tipos) Favorecidos(*d, {t});
    EXPECT_EQ(Lotes(Arquivo(*d)), esperado);
  }

  // Directors' dividends: the service identification as service type.
  struct Caso {
    bool modo;
    int tipoContr, identif, tipoConta;
    const char* esperado;
  } casos[] = {
      {true, 8, 15, 1, "30/01: F000001 | 15/01: F000002 | "},
      {true, 4, 15, 4, "30/01: F000001 | 15/60: F000002 | "},
      {true, 3, 15, 1, "30/01: F000001 F000002 | "},
      {true, 8, 0, 1, "30/01: F000001 F000002 | "},
      {false, 8, 15, 1, "30/01: F000001 F000002 | "},
      {true, 8, 15, 2, "30/01: F000001 | 20/05: F000002 | "},
      {true, 8, 7, 1, "30/01: F000001 | 07/01: F000002 | "},
  };
  for (const Caso& c : casos) {
    pl::SetEhDiretorDividendo(c.modo);
    auto d2 = Dados(341);
    d2->IdentifServico = c.identif;
    Favorecido(*d2, "F000001", 1, 10);
    TRegE& r = Favorecido(*d2, "F000002", c.tipoConta, 10);
    r.TipoContr = c.tipoContr;
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(Lotes(Arquivo(*d2)), c.esperado);
  }
}

TEST_F(ItauSemISPB240, DocOuTedPeloLimiteDeTransferencia) {
  struct Caso {
    double limite, valor;
    bool holerite;
    const char* esperado;  // batch 10-13, segment A 218-229
  } casos[] = {
      // The employee's status "21" once went into a TED's 218-219 with
      // payslips ("2100004"): Itaú allows it only for service 30 form 01.
      {4999.99, 5000.00, true, "3041|  00004     "},  {4999.99, 5000.00, false, "3041|  00004     "},
      {4999.99, 4999.99, false, "3041|  00004     "}, {4999.99, 4999.98, false, "3003|06          "},
      {0, 900000.00, true, "3003|06          "},
  };
  for (const Caso& c : casos) {
    auto d = Dados(341);
    d->ValorTransfEletronica = c.limite;
    Favorecido(*d, "F000001", 3, c.valor);
    leiautes_teste::PagosNoUltimoDiaDoc(*d);  // the threshold decides only while DOC existed
    const auto l = Arquivo(*d, c.holerite);
    SCOPED_TRACE(std::to_string(c.limite) + " " + std::to_string(c.valor));
    EXPECT_EQ(Campo(l[1], 10, 13) + "|" + Campo(l[2], 218, 229), c.esperado);
  }
}

// An alimony beneficiary without ISPB as with it: with the salaries (once the
// suppliers' 20, purpose 00005), TED purpose 00101, DOC "13", no status, and
// never in the dividends' service.
TEST_F(ItauSemISPB240, PensaoAlimenticiaComoPensaoAlimenticia) {
  struct Caso {
    double limite, valor;
    bool diretor;
    const char* esperado;  // batch 10-13, segment A 218-224
  } casos[] = {
      {4999.99, 5000.00, false, "3041|  00101"},
      {4999.99, 5000.00, true, "3041|  00101"},
      {4999.99, 10.00, false, "3003|13     "},
  };
  for (const Caso& c : casos) {
    pl::TnModoSaver diretor(pl::TnModo::EhDiretorDividendo, c.diretor);
    auto d = Dados(341);
    d->ValorTransfEletronica = c.limite;
    d->IdentifServico = 10;
    TRegE& r = Favorecido(*d, "P000001", 3, c.valor);
    r.TipoContr = 4;
    leiautes_teste::PagosNoUltimoDiaDoc(*d);
    const auto l = Arquivo(*d, true);
    SCOPED_TRACE(std::to_string(c.valor) + (c.diretor ? " diretor" : ""));
    EXPECT_EQ(Campo(l[1], 10, 13) + "|" + Campo(l[2], 218, 224), c.esperado);
  }
}

TEST_F(ItauSemISPB240, EntradasDescricaoPrimeiroEHoraSemModoDeTeste) {
  MascaraFixa m;
  m.Texto = "30,00";
  TnListaEventos lista;
  lista.push_back(std::make_unique<TnEvento>(1, 1, 1, "01", "SALARIO", 30, 1500));
  TmoxOExportItauSemISPB e;
  const auto r = e.GerarRegE(lista, m, 7);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], "SALARIO" + std::string(16, ' ') + "  30,00     000000000150000");

  auto d = Dados(341);
  Favorecido(*d, "F000001", 1, 10);
  EXPECT_EQ(Campo(Arquivo(*d)[0], 152, 157), "102030");
}

}  // namespace
}  // namespace credito8
