#include "wagebase/banklayouts/nmoxOExportBradesco240.h"

#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/CodigoInstrucao.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Bradesco 240";

// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{33, 52, K::Codigo, "NumeroContrato"},
       {103, 132, K::Literal, "NomeBanco", "BANCO BRADESCO S.A."},
       {164, 166, K::Codigo, "VersaoLeiaute"},
       {167, 171, K::Literal, "Densidade", "01600"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 9, K::Literal, "TipoOperacao", "1C"},
       {10, 11, K::Codigo, "TipoServico"},
       {14, 16, K::Codigo, "VersaoLote"},
       {33, 52, K::Codigo, "NumeroContrato"},
       {103, 172, K::Brancos, "Brancos"},
       {173, 177, K::Zeros, "Zeros"},
       {178, 212, K::Brancos, "Brancos"},
       {213, 217, K::Zeros, "Zeros"},
       {218, 222, K::Brancos, "Brancos"},
       {223, 224, K::Codigo, "IndicadorVersao"},
       {225, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 15, K::Literal, "TipoMovimento", "0"},
       {16, 17, K::Codigo, "CodigoInstrucao"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {155, 177, K::Zeros, "DataValorReal"},
       {178, 217, K::Brancos, "Brancos"},
       {218, 219, K::Codigo, "FinalidadeDoc"},
       {220, 224, K::Codigo, "FinalidadeTed"},
       {225, 226, K::Codigo, "FinalidadeComplementar"},
       {227, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoB() {
  static const TnRegistroLeiaute r = febraban240::SegmentoB(
      {{33, 62, K::Brancos, "Brancos"},
       {63, 67, K::Zeros, "Zeros"},
       {68, 117, K::Brancos, "Brancos"},
       {118, 122, K::Zeros, "Zeros"},
       {123, 127, K::Brancos, "Brancos"},
       {128, 135, K::Data, "DataVencimento", "ddmmyyyy"},
       {136, 150, K::Valor, "ValorDocumento"},
       {226, 226, K::Codigo, "Aviso"},
       {227, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote();
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo();
  return r;
}
// clang-format on

}  // namespace

std::string TmoxOExportBradesco240::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "Bradesco" + ComDigitos(CodigoEmpresa, 4) + ComDigitos(CodigoEstab, 3) +
                                             std::to_string(dados.NumeroSeqArq) + ".REM");
}

void TmoxOExportBradesco240::Executar() {
  TmoxOExportBase::Executar();
  // The bank knows the company by the agreement's convênio.
  GetGerarSalario().ExigirConvenio = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

std::string TmoxOExportBradesco240::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  const int banco = dados.CodigoBanco;
  const bool versao089 = dados.Razao == "089";
  const std::string versaoArquivo = versao089 ? "089" : "080";
  const std::string versaoLote = versao089 ? "045" : "040";
  const bool socio = versao089 && dados.TipoInscr == 3;
  const int tipoInscricao = socio ? dados.TipoInscrSocio : dados.TipoInscr;
  const std::string numeroInscricao = socio ? dados.InscrFederalSocio : dados.InscrFederal;
  const std::string instrucao = ObterCodigoInstrucao(dados, 0);

  TnmoxUtilsExportSal codigos;
  auto usar = [&](const TRegE& r) {
    codigos.TipoConta = r.TipoConta;
    codigos.TipoContr = r.TipoContr;
    codigos.TipoExportacao = r.TipoExportacao;
    codigos.IdCliEmp = r.ChaveFavorecido;
    codigos.ValorCredito = r.ValorEvento;
    codigos.ValorTransfEletronica = dados.LimiarTed(r);
  };

  // Batch key of every payee: service type and form of posting.
  std::vector<std::string> chaves;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    usar(dados.GetRegE(i));
    chaves.push_back(codigos.PegarTipoServico() + codigos.PegarCodigoOper());
  }
  TnMesclagemCreditos mesclagem(dados, true, TnMesclagemCreditos::TnMomento::NaUltima);

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", banco)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Txt("NumeroContrato", dados.NumeroContrato)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Txt("DigitoAgencia", dados.DigitoAgencia)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraGeracaoArquivo())
        .Num("NumeroSeqArq", dados.NumeroSeqArq)
        .Txt("VersaoLeiaute", versaoArquivo);
    arq.Gravar(l);
  }

  // The credits of every batch, decided before writing: a batch whose
  // records all merge into credits written elsewhere is left out.
  struct Credito {
    int Indice;
    double Valor;
  };
  struct Lote {
    std::string Chave;
    std::vector<Credito> Creditos;
  };
  std::vector<Lote> lotes;
  for (const TnLoteCredito& grupo : AgruparLotes(chaves)) {
    Lote lt{grupo.Chave, {}};
    for (int i : grupo.Indices) {
      double valor = 0;
      if (mesclagem.Credito(dados.GetRegE(i), valor)) lt.Creditos.push_back({i, valor});
    }
    if (!lt.Creditos.empty()) lotes.push_back(std::move(lt));
  }

  int lote = 0;
  for (const Lote& grupo : lotes) {
    ++lote;
    const std::string servico = grupo.Chave.substr(0, 2);
    const std::string forma = grupo.Chave.substr(2);
    arq.SetFavorecido(dados.GetRegE(grupo.Creditos.front().Indice).ChaveFavorecido);
    {
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", banco)
          .Num("Lote", lote)
          .Txt("TipoServico", servico)
          .Txt("FormaLancamento", forma)
          .Txt("VersaoLote", versaoLote)
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("NumeroContrato", dados.NumeroContrato)
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Txt("DigitoAgencia", dados.DigitoAgencia)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("IndicadorVersao", versao089 ? "01" : "");
      arq.Gravar(l);
    }
    int sequencia = 0;
    for (const Credito& c : grupo.Creditos) {
      const int i = c.Indice;
      const double valor = c.Valor;
      const TRegE& r = dados.GetRegE(i);
      usar(r);
      arq.SetFavorecido(r.ChaveFavorecido);
      {
        auto l = arq.Linha(SegmentoA());
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", ++sequencia)
            .Txt("CodigoInstrucao", instrucao)
            .Txt("CodigoCamara", codigos.PegarCodigoCamera())
            .Num("BancoFavorecido", r.CodigoBanco)
            .Num("NumeroAgencia", r.NumeroAgencia)
            .Txt("DigitoAgencia", r.DigitoAgencia)
            .Num("NumeroConta", r.NumeroConta)
            .Txt("DigitoConta", r.DigitoConta)
            .Txt("Nome", r.Nome)
            .Txt("NumeroDocumento", TnmoxUtilsExportSal::ObterNumDocAtribuidoParaEmpresa(dados, i, false))
            .Data("DataPgto", r.DataPgto)
            .Valor("ValorEvento", valor)
            // Alimony ("P"): DOC "13" (others), TED 00101 (the central bank's alimony).
            .Txt("FinalidadeDoc", forma == "03" ? (r.Tipo == "P" ? "13" : "06") : "")
            .Txt("FinalidadeTed", forma == "41" ? (r.Tipo == "P" ? "00101" : "00004") : "")
            .Txt("FinalidadeComplementar", forma == "41" ? "CC" : "");
        arq.Gravar(l);
      }
      {
        auto l = arq.Linha(SegmentoB());
        l.Num("CodigoBanco", banco)
            .Num("Lote", lote)
            .Num("Sequencia", ++sequencia)
            .Num("CpfFunc", r.CpfFunc)
            .Data("DataVencimento", r.DataPgto)
            .Valor("ValorDocumento", valor)
            .Txt("Aviso", versao089 ? "0" : "");
        arq.Gravar(l);
      }
    }
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", banco)
        .Num("Lote", lote)
        .Num("QtdRegistros", sequencia + 2)
        .Centavos("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
  }

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", banco).Num("QtdLotes", lote).Num("QtdRegistros", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
