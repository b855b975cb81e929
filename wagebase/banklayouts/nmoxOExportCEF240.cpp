#include "wagebase/banklayouts/nmoxOExportCEF240.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "CEF CNAB-240";

// Record tables, one row per field as the layout gives it.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 38, K::Texto, "NumeroContrato", {}, '0'},
       {39, 40, K::Numero, "IdentifServico"},
       {41, 41, K::Literal, "Ambiente", "P"},
       {42, 45, K::Brancos, "Brancos"},
       {46, 49, K::Literal, "Zeros", "0000"},
       {50, 52, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {103, 132, K::Literal, "NomeBanco", "CAIXA"},
       {164, 171, K::Literal, "VersaoDensidade", "08001600"},
       {172, 225, K::Brancos, "Brancos"},
       {226, 228, K::Literal, "Zeros", "000"},
       {229, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{10, 11, K::Literal, "TipoServico", "30"},
       {14, 16, K::Numero, "VersaoLote"},
       {33, 38, K::Texto, "NumeroContrato", {}, '0'},
       {39, 40, K::Numero, "ParteDoisDigitos"},
       {41, 44, K::Numero, "ParteQuatroDigitos"},
       {45, 46, K::Numero, "IdentifServico"},
       {47, 52, K::Brancos, "Brancos"},
       {71, 71, K::Texto, "DigitoConta"},
       {72, 72, K::Brancos, "Brancos"},
       {173, 177, K::Texto, "NumEnderEstab", {}, '0', true},
       {178, 192, K::Texto, "ComplEnderEstab"},
       {193, 212, K::Texto, "NomeMunic"},
       {213, 217, K::Texto, "Cep", {}, '0', true},
       {218, 220, K::Texto, "CepComplemento", {}, ' ', true},
       {221, 222, K::Codigo, "SiglaEstado"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{18, 20, K::Codigo, "CodigoCamara"},
       {42, 42, K::Texto, "DigitoConta"},
       {43, 43, K::Brancos, "Brancos"},
       {74, 79, K::Numero, "NumeroPagamento"},
       {80, 92, K::Brancos, "Brancos"},
       {93, 93, K::Codigo, "TipoContaFavorecido"},
       {135, 143, K::Zeros, "Zeros"},
       {144, 146, K::Brancos, "Brancos"},
       {147, 148, K::Literal, "Parcelas", "01"},
       {149, 149, K::Literal, "Bloqueio", "N"},
       {150, 150, K::Literal, "IndicadorDia", "1"},
       {151, 152, K::Data, "DiaPgto", "dd"},
       {153, 154, K::Literal, "Zeros", "00"},
       {155, 162, K::Codigo, "DataReal"},
       {163, 177, K::Valor, "ValorReal"},
       {178, 217, K::Brancos, "Brancos"},
       {218, 219, K::Codigo, "FinalidadeDoc"},
       {220, 224, K::Codigo, "FinalidadeTed"},
       {225, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{126, 127, K::Codigo, "SiglaEstado"},
       {136, 210, K::Zeros, "Zeros"},
       {211, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote({{24, 41, K::Numero, "SomaValores"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo();
  return r;
}
// clang-format on

// Characters `de` to `de + n - 1` of Razao, or the default when they are blank.
std::string ParteRazao(std::string_view razao, int de, int n, const char* padrao) {
  const std::string parte = Trim(Copy(razao, de, n));
  return parte.empty() ? std::string(padrao) : parte;
}

// A credit to another bank (type 3) goes by DOC only for a payment before
// 01/03/2024, by TED from then on.
std::string ChaveLote(int tipoConta, pl::TDateTime dataPgto) {
  switch (tipoConta) {
    case 2:
      return "05";
    case 3:
      return DocEncerrado(dataPgto) ? "41" : "03";
    case 6:
      return "02";
    default:
      return "01";
  }
}

}  // namespace

std::string TmoxOExportCEF240::VersaoLote(std::string_view razao) { return ParteRazao(razao, 7, 3, "030"); }
std::string TmoxOExportCEF240::ParteDoisDigitos(std::string_view razao) {
  return ParteRazao(razao, 5, 2, "02");
}
std::string TmoxOExportCEF240::ParteQuatroDigitos(std::string_view razao) {
  return ParteRazao(razao, 1, 4, "0000");
}

std::string TmoxOExportCEF240::NomeArquivo() const {
  return CaminhoArquivoLeiaute(PastaArq,
                               "CEF240" + ComDigitos(CodigoEmpresa, 4) + "." + ComDigitos(CodigoEstab, 4));
}

void TmoxOExportCEF240::Executar() {
  NumeroPagamento = 0;
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportCEF240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  NumeroPagamento = 0;
  const int tipoInscricao = dados.TipoInscr == 3 ? 1 : dados.TipoInscr;
  const std::string numeroInscricao = dados.TipoInscr == 3 ? dados.CpfRespCno : dados.InscrFederal;
  const std::string contrato = Copy(dados.NumeroContrato, 1, 6);
  // The batch layout version, zero-filled to 3 as it is written.
  const std::string versao = PreencherZeros(VersaoLote(dados.Razao), 3);
  const bool v030 = versao == "030";

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Txt("NumeroContrato", contrato)
        .Num("IdentifServico", dados.IdentifServico)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta))
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", ModoTeste() ? EncodeTime(1, 1, 1) : HoraAtual())
        .Num("NumeroSeqArq", dados.NumeroSeqArq);
    arq.Gravar(l);
  }

  std::string chaveAberta;
  int lote = 0, registrosLote = 0, lotes = 0, totalRegB = 0;
  auto fecharLote = [&] {
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("QtdRegistros", registrosLote + 2)
        .Num("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
    registrosLote = 0;
  };

  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    arq.SetFavorecido(r.ChaveFavorecido);
    const std::string chave = ChaveLote(r.TipoConta, r.DataPgto);
    if (chave != chaveAberta) {
      if (!chaveAberta.empty()) fecharLote();
      // The batch header holds the agreement's data: a refusal there names
      // the company.
      arq.SetFavorecido("");
      ++lote;
      ++lotes;
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Txt("FormaLancamento", chave)
          .Num("VersaoLote", versao)
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("NumeroContrato", contrato)
          .Num("ParteDoisDigitos", ParteDoisDigitos(dados.Razao))
          .Num("ParteQuatroDigitos", ParteQuatroDigitos(dados.Razao))
          .Num("IdentifServico", dados.IdentifServico)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", DigitoOuBranco(dados.DigitoAgencia))
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", DigitoOuBranco(dados.DigitoConta))
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("Logradouro", v030 ? std::string() : dados.Logradouro)
          .Txt("NumEnderEstab", v030 ? std::string() : dados.NumEnderEstab)
          .Txt("ComplEnderEstab", v030 ? std::string() : dados.ComplEnderEstab)
          .Txt("NomeMunic", v030 ? std::string() : dados.NomeMunic)
          .Txt("Cep", v030 ? std::string() : Copy(dados.CepEnderEstab, 1, 5))
          .Txt("CepComplemento", v030 ? std::string() : Copy(dados.CepEnderEstab, 6, 3))
          .Txt("SiglaEstado", v030 ? std::string() : dados.SiglaEstado);
      arq.Gravar(l);
    }
    chaveAberta = chave;
    arq.SetFavorecido(r.ChaveFavorecido);

    // Clearing house by the form: DOC 700, TED 018, a Caixa account none.
    const std::string camara = chave == "03" ? "700" : chave == "41" ? "018" : "000";
    {
      ++registrosLote;
      ++NumeroPagamento;
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Txt("CodigoCamara", camara)
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Txt("DigitoAgencia", DigitoOuBranco(r.DigitoAgencia))
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", DigitoOuBranco(r.DigitoConta))
          .Txt("Nome", r.Nome)
          .Num("NumeroPagamento", NumeroPagamento)
          .Txt("TipoContaFavorecido", r.TipoConta == 1   ? "1"
                                      : r.TipoConta == 2 ? "2"
                                                         : "0")
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Data("DiaPgto", r.DataPgto)
          .Txt("DataReal", v030 ? FormatDateTime("ddmmyyyy", r.DataPgto) : std::string("00000000"))
          .Valor("ValorReal", v030 ? r.ValorEvento : 0.0)
          // A DOC purpose only for a DOC ("00" is no code of the table);
          // alimony ("P"): DOC "13" (others), TED 00101.
          .Txt("FinalidadeDoc", chave == "03" ? (r.Tipo == "P" ? "13" : "06") : "")
          .Txt("FinalidadeTed", chave == "41" ? (r.Tipo == "P" ? "00101" : "00004") : "");
      arq.Gravar(l);
    }
    {
      ++registrosLote;
      ++totalRegB;
      auto l = arq.Linha(SegmentoB());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", registrosLote)
          .Num("CpfFunc", r.CpfFunc)
          .Txt("Endereco", r.Logradouro + " " + r.Endereco)
          .Txt("NumeroEnder", r.NumeroEnder)
          .Txt("ComplEnder", r.ComplEnder)
          .Txt("Bairro", r.Bairro)
          .Txt("NomeMunic", r.NomeMunic)
          .Num("CEP", r.CEP)
          .Txt("SiglaEstado", r.SiglaEstado)
          .Data("DataPgto", r.DataPgto);
      arq.Gravar(l);
    }
  }
  if (!chaveAberta.empty()) fecharLote();

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdLotes", lotes)
        .Num("QtdRegistros", dados.TotalLinhas + totalRegB + 2 * lotes);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
