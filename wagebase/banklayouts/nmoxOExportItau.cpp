#include "wagebase/banklayouts/nmoxOExportItau.h"

#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/banklayouts/Febraban240.h"
#include "wagebase/salarypayment/CargaHorariaContrato.h"
#include "wagebase/salarypayment/Moxomascevento.h"
#include "wagebase/salarypayment/nmoxUtilsExportSal.h"

using namespace pl;

namespace {

using K = TnTipoCampo;
constexpr int kTamanho = 240;
constexpr const char* kLeiaute = "Itaú";

// Record tables, one row per field as the layout gives it.
// clang-format off
const TnRegistroLeiaute& HeaderArquivo() {
  static const TnRegistroLeiaute r = febraban240::HeaderArquivo(
      {{9, 14, K::Brancos, "Brancos"},
       {15, 17, K::Codigo, "VersaoLeiaute"},
       {33, 52, K::Brancos, "Brancos"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Brancos, "Brancos"},
       {72, 72, K::Texto, "DigitoConta"},
       {103, 132, K::Literal, "NomeBanco", "BANCO ITAU"},
       {158, 171, K::Zeros, "Zeros"}});
  return r;
}

const TnRegistroLeiaute& HeaderLote() {
  static const TnRegistroLeiaute r = febraban240::HeaderLote(
      {{8, 9, K::Literal, "TipoRegistroOperacao", "1C"},
       {10, 11, K::Codigo, "TipoPagamento"},
       {14, 16, K::Codigo, "VersaoLote"},
       {33, 36, K::Codigo, "CodigoInstrucao"},
       {37, 52, K::Brancos, "Brancos"},
       {58, 58, K::Brancos, "Brancos"},
       {71, 71, K::Brancos, "Brancos"},
       {72, 72, K::Texto, "DigitoConta"},
       {103, 104, K::Codigo, "FinalidadeLote"},
       {105, 142, K::Brancos, "Brancos"},
       {213, 220, K::Numero, "Cep"}});
  return r;
}

const TnRegistroLeiaute& SegmentoA() {
  static const TnRegistroLeiaute r = febraban240::SegmentoA(
      {{14, 14, K::Literal, "Segmento", "A"},
       {15, 17, K::Codigo, "TipoMovimento"},
       {18, 20, K::Codigo, "CodigoCamara"},
       {29, 29, K::Brancos, "Brancos"},
       {42, 42, K::Brancos, "Brancos"},
       {43, 43, K::Texto, "DigitoConta"},
       {74, 93, K::Codigo, "NumeroDocumento"},
       {102, 104, K::Literal, "Moeda", "REA"},
       {155, 177, K::Zeros, "DataValorReal"},
       {178, 181, K::Codigo, "FinalidadeDetalhe"},
       {182, 197, K::Brancos, "Brancos"},
       {198, 203, K::Zeros, "Zeros"},
       {204, 217, K::Numero, "CpfFunc"},
       {218, 224, K::Codigo, "ValidadorBanco"},
       {225, 229, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoD() {
  static const TnRegistroLeiaute r("Segmento D", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 14, K::Literal, "Segmento", "D"},
       {15, 17, K::Brancos, "Brancos"},
       {18, 23, K::Data, "Competencia", "mmyyyy"},
       {24, 38, K::Texto, "DescrOrgan"},
       {39, 53, K::Texto, "CodigoFuncContr"},
       {54, 83, K::Texto, "DescrCargo"},
       {84, 91, K::Codigo, "DataInicialGozo"},
       {92, 99, K::Codigo, "DataFinalGozo"},
       {100, 101, K::Numero, "DependIR"},
       {102, 103, K::Numero, "DependSalFam"},
       {104, 105, K::Numero, "CargaHoraSemanal"},
       {106, 120, K::Valor, "BaseINSS"},
       {121, 135, K::Valor, "ValorFGTS"},
       {136, 150, K::Valor, "Proventos"},
       {151, 165, K::Valor, "Descontos"},
       {166, 180, K::Valor, "Liquido"},
       {181, 195, K::Valor, "SalarioBase"},
       {196, 210, K::Valor, "BaseIRRF"},
       {211, 225, K::Valor, "BaseFGTS"},
       {226, 227, K::Codigo, "DisponibilizacaoHolerite", {}, '0', true},
       {228, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoE() {
  static const TnRegistroLeiaute r("Segmento E", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 14, K::Literal, "Segmento", "E"},
       {15, 17, K::Brancos, "Brancos"},
       {18, 18, K::Numero, "TipoMovimento"},
       {19, 218, K::Codigo, "Itens"},
       {219, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& SegmentoF() {
  static const TnRegistroLeiaute r("Segmento F", kTamanho,
      {{1, 3, K::Numero, "CodigoBanco"},
       {4, 7, K::Numero, "Lote"},
       {8, 8, K::Literal, "TipoRegistro", "3"},
       {9, 13, K::Numero, "Sequencia"},
       {14, 14, K::Literal, "Segmento", "F"},
       {15, 17, K::Brancos, "Brancos"},
       {18, 65, K::Texto, "PeriodoAquisitivo"},
       {66, 113, K::Texto, "RetornoFerias"},
       {114, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerLote() {
  static const TnRegistroLeiaute r = febraban240::TrailerLote(
      {{24, 41, K::Numero, "SomaValores"},
       {60, 240, K::Brancos, "Brancos"}});
  return r;
}

const TnRegistroLeiaute& TrailerArquivo() {
  static const TnRegistroLeiaute r = febraban240::TrailerArquivo({{30, 240, K::Brancos, "Brancos"}});
  return r;
}
// clang-format on

// A date as ddmmyyyy, "00000000" for the zero date.
std::string DataOuZeros(TDateTime d) {
  return d == 0 ? std::string("00000000") : FormatDateTime("ddmmyyyy", d);
}

// One item of segment E.
std::string ItemRegE(const std::string& descricao, const std::string& referencia, double valor) {
  const std::int64_t centavos = CentavosDe(valor);
  const std::string valorTexto = std::to_string(centavos < 0 ? -centavos : centavos);
  if (centavos < 0 || valorTexto.size() > 15)
    throw Exception("Leiaute Itaú, Segmento E: o valor " + FormatFloat("0.00", valor) + " do evento \"" +
                    descricao + "\" não cabe em 15 posições sem sinal. Arquivo não gerado.");
  const std::string ref = Copy(referencia, 1, 7);
  return PadRight(PadRight(LimparAcentuacao(descricao), 23) + PreencherEsquerda(ref, 7), 30) +
         std::string(5, ' ') + PreencherZeros(valorTexto, 15);
}

// Payees of one batch: its payment-type and operation codes.
struct Lote {
  std::string tipoPgto;
  std::string oper;
  std::vector<int> favorecidos;
};

}  // namespace

int TmoxOExportItau::PegarCodigoTipoCalc(int codigoEmpresa, int codigoPerCalculo) const {
  const Variant v = nDMSQLDataSet().PegarValorCampo(
      "PeriodoCalculo", "CodigoTipoCalc",
      "CodigoEmpresa = " + ValorParaSQL(Variant(codigoEmpresa)) +
          " and CodigoPerCalculo = " + ValorParaSQL(Variant(codigoPerCalculo)));
  return v.IsNull() ? 0 : v.AsInteger();
}

std::string TmoxOExportItau::PegarFinalidade(int tipoCalc, const std::string& origem) {
  if (origem == "C") return tipoCalc == 20 || tipoCalc == 21 ? "HP03" : "HP01";
  if (origem == "F") return "HP02";
  return "    ";
}

std::string TmoxOExportItau::FinalidadeLote(int tipoCalc, const std::string& gerarValor) {
  switch (tipoCalc) {
    case 0:
      return gerarValor == "2" ? "07" : "  ";
    case 1:
      return "01";
    case 7:
    case 9:
      return "03";
    case 8:
      return "02";
    case 10:
      return "05";
    case 15:
      return "10";
    case 20:
    case 21:
      return "04";
    default:
      return "  ";
  }
}

std::string TmoxOExportItau::FinalidadeFavorecido(const TRegE& r) const {
  if (r.CategeSocial == 901) return "HP11";
  switch (r.TipoExportacao) {
    case 1:
      switch (r.CodigoTipoCalc) {
        case 1:
          return PensaoJud != nepSemPensao && r.Tipo == "P" ? "HP10" : "HP01";
        case 8:
        case 12:
          return "HP06";
        case 20:
        case 21:
          return "HP03";
        default:
          return "    ";
      }
    case 2:
      return "HP02";
    case 3:
      return "HP07";
    default:
      return "    ";
  }
}

bool TmoxOExportItau::ComHolerite(const std::string& servico, const std::string& forma, const TRegE& r) {
  return servico == "30" && forma == "01" && r.Tipo == "F";
}

std::vector<std::string> TmoxOExportItau::GerarRegE(const TnListaEventos& lista, TmoxOMascEvento& mascara,
                                                    int codigoFuncContr) {
  std::vector<std::string> itens;
  for (const auto& ev : lista) {
    itens.push_back(ItemRegE(
        ev->DescrEvento, mascara.GetReferEventEx(codigoFuncContr, ev->CodigoEvento, ev->ReferEvento, false),
        ev->Detalhes.empty() ? ev->ValorEvento : 0.0));
    for (const auto& det : ev->Detalhes)
      itens.push_back(ItemRegE(det->Descricao, det->Referencia, det->Valor));
  }
  std::vector<std::string> registros;
  for (std::size_t i = 0; i < itens.size(); ++i) {
    if (i % 4 == 0) registros.emplace_back();
    registros.back() += itens[i];
  }
  return registros;
}

std::string TmoxOExportItau::NomeArquivo(const TArqSal& dados) const {
  return CaminhoArquivoLeiaute(PastaArq, "ITAU" + FormatDateTime("ddmm", dados.DataGerac) + ".txt");
}

void TmoxOExportItau::Executar() {
  TmoxOExportBase::Executar();
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  GravarArquivo(*dados);
}

int TmoxOExportItau::GravarHolerite(TnArquivoLeiaute& arq, const TArqSal& dados, const TRegE& r,
                                    TnMoxOEventosTotais& totais, TmoxOMascEvento& mascara, int lote,
                                    int sequencia) {
  if (r.Origem == "C")
    totais.ProcessarCalculo(r.CodigoEmpresa, r.Codigo, r.CodigoPerCalculo);
  else
    totais.ProcessarFerias(r.CodigoEmpresa, r.Codigo, DataInicial, DataFinal, r.DataInicialFerias);
  if (totais.ListProv().empty() && totais.ListDesc().empty()) return 0;

  {
    auto l = arq.Linha(SegmentoD());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("Sequencia", sequencia)
        .Data("Competencia", r.Origem == "F" ? totais.DataInicialGozo : r.CompetCalculo)
        .Txt("DescrOrgan", r.DescrOrgan)
        .Txt("CodigoFuncContr", std::to_string(r.Codigo))
        .Txt("DescrCargo", r.DescrCargo)
        .Txt("DataInicialGozo", DataOuZeros(totais.DataInicialGozo))
        .Txt("DataFinalGozo", DataOuZeros(totais.DataFinalGozo))
        .Num("DependIR", totais.DependIR)
        .Num("DependSalFam", totais.DependSalFam)
        .Num("CargaHoraSemanal", PegarCargaHoraSemanal(r.CodigoEmpresa, r.Codigo, DataFinal))
        .Valor("BaseINSS", totais.BaseINSSTotal + totais.BaseINSS13)
        .Valor("ValorFGTS", totais.ValorFGTS)
        .Valor("Proventos", totais.ValorProvento + totais.ValorVantagen)
        .Valor("Descontos", totais.ValorDesconto)
        .Valor("Liquido", totais.ValorLiquido)
        .Valor("SalarioBase", totais.TemFunc() ? totais.MapFunc().ValorSal->AsFloat() : 0.0)
        .Valor("BaseIRRF", totais.BaseIRRFNorm + totais.BaseIRRF13)
        .Valor("BaseFGTS", totais.BaseFGTSNorm + totais.BaseFGTS13)
        .Txt("DisponibilizacaoHolerite", Trim(dados.DisponibilizacaoHolerite));
    arq.Gravar(l);
  }
  int registros = 1;
  bool comItens = false;
  for (int tipo : {1, 2}) {
    for (const std::string& itens :
         GerarRegE(tipo == 1 ? totais.ListProv() : totais.ListDesc(), mascara, r.Codigo)) {
      auto l = arq.Linha(SegmentoE());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", lote)
          .Num("Sequencia", sequencia)
          .Num("TipoMovimento", tipo)
          .Txt("Itens", itens);
      arq.Gravar(l);
      ++registros;
      comItens = true;
    }
  }
  if (r.Origem == "F" && comItens) {
    auto l = arq.Linha(SegmentoF());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", lote)
        .Num("Sequencia", sequencia)
        .Txt("PeriodoAquisitivo", "Período aquisitivo de " +
                                      FormatDateTime("dd/mm/yyyy", totais.DataIniPerAquis) + " a " +
                                      FormatDateTime("dd/mm/yyyy", totais.DataFinPerAquis))
        .Txt("RetornoFerias", "Retorno das Férias " + FormatDateTime("dd/mm/yyyy", totais.DataRetornoFer));
    arq.Gravar(l);
    ++registros;
  }
  return registros;
}

std::string TmoxOExportItau::GravarArquivo(const TArqSal& dados) {
  // A remittance without a payee is no remittance: no file (the screen says so).
  if (dados.TotalRegE() == 0) return {};
  std::unique_ptr<TnMoxOEventosTotais> totais;
  TmoxOMascEvento mascara;
  mascara.SetCodigoEmpresa(CodigoEmpresa);
  if (GerarHolerit) {
    totais = std::make_unique<TnMoxOEventosTotais>(toeDescricao);
    totais->TipoEvento = TipoEvento;
    totais->DetPlanoSaude = DetPlanoSaude;
    totais->CalcMediaSal = static_cast<TnCalcMediaSal>(SalarioProf);
    // The walk's payslips of the period read at once, not contract by contract.
    if (CodigoPerCalculo > 0) totais->LerPeriodo(CodigoEmpresa, CodigoPerCalculo);
  }

  TnmoxUtilsExportSal codigos;
  const int tipoInscricao = TnmoxUtilsExportSal::PegarTipoInscricao(dados.TipoInscr);
  const std::string numeroInscricao =
      TnmoxUtilsExportSal::PegarNumeroInscricao(dados.TipoInscr, dados.InscrFederal, dados.CpfRespCno);
  const std::string versaoArquivo = dados.Razao == "081" ? "081" : GerarHolerit ? "080" : "060";
  const std::string versaoLote =
      dados.Razao == "081" || dados.Razao == "0810" || GerarHolerit ? "040" : "031";
  const bool comEndereco = dados.Razao == "081" || GerarHolerit;
  const bool comFinalidade = GerarHolerit || dados.IdentifServico > 0 || dados.Razao == "0810";
  const int tipoCalc = comFinalidade ? PegarCodigoTipoCalc(CodigoEmpresa, CodigoPerCalculo) : 0;
  const std::string finalidadeLote = comFinalidade ? FinalidadeLote(tipoCalc, dados.GerarValor) : "  ";

  // Each payee goes to the batch of its own payment-type and operation codes,
  // the batches in the order their codes first appear.
  std::vector<Lote> lotes;
  for (int i = 0; i < dados.TotalRegE(); ++i) {
    const TRegE& r = dados.GetRegE(i);
    codigos.TipoGeracao = r.Tipo;
    codigos.IdentServ = dados.IdentifServico;
    codigos.TipoContr = r.TipoContr;
    codigos.CategeSocial = r.CategeSocial;
    codigos.TipoConta = r.TipoConta;
    codigos.ValorCredito = r.ValorEvento;
    codigos.ValorTransfEletronica = dados.LimiarTed(r);
    codigos.GerarHolerite = GerarHolerit;
    codigos.Razao = dados.Razao;
    const std::string tipoPgto = codigos.PegarCodigoTipoPgto();
    const std::string oper = codigos.PegarCodigoOper();
    Lote* lote = nullptr;
    for (Lote& l : lotes)
      if (l.tipoPgto == tipoPgto && l.oper == oper) lote = &l;
    if (!lote) lote = &lotes.emplace_back(Lote{tipoPgto, oper, {}});
    lote->favorecidos.push_back(i);
  }

  TnArquivoLeiaute arq(kLeiaute, NomeArquivo(dados), kTamanho, true);
  arq.SetEmpresa(dados.CodigoEmpresa);
  {
    auto l = arq.Linha(HeaderArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Txt("VersaoLeiaute", versaoArquivo)
        .Num("TipoInscricao", tipoInscricao)
        .Num("NumeroInscricao", numeroInscricao)
        .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
        .Num("CodigoConta", dados.CodigoConta)
        .Txt("DigitoConta", dados.DigitoConta)
        .Txt("NomeEmpresa", dados.NomeEmpresa)
        .Data("DataGerac", dados.DataGerac)
        .Data("HoraGeracao", HoraAtual());
    arq.Gravar(l);
  }

  int numeroLote = 0;
  for (const Lote& lote : lotes) {
    ++numeroLote;
    const TRegE& primeiro = dados.GetRegE(lote.favorecidos.front());
    arq.SetFavorecido(primeiro.ChaveFavorecido);
    {
      auto l = arq.Linha(HeaderLote());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", numeroLote)
          .Txt("TipoPagamento", lote.tipoPgto)
          .Txt("FormaLancamento", lote.oper)
          .Txt("VersaoLote", versaoLote)
          .Num("TipoInscricao", tipoInscricao)
          .Num("NumeroInscricao", numeroInscricao)
          .Txt("CodigoInstrucao", dados.CodigoInstrucao == "1707" ? "1707" : "    ")
          .Num("AgenciaEmpresa", dados.AgenciaEmpresa)
          .Num("CodigoConta", dados.CodigoConta)
          .Txt("DigitoConta", dados.DigitoConta)
          .Txt("NomeEmpresa", dados.NomeEmpresa)
          .Txt("FinalidadeLote", finalidadeLote)
          .Txt("Logradouro", comEndereco ? dados.Logradouro : "")
          .Txt("NumeroEndereco", comEndereco ? dados.NumEnderEstab : "")
          .Txt("Complemento", comEndereco ? dados.ComplEnderEstab : "")
          .Txt("Cidade", comEndereco ? dados.NomeMunic : "")
          .Num("Cep", comEndereco ? LimparStrToInteger(dados.CepEnderEstab) : std::string())
          .Txt("Estado", comEndereco ? dados.SiglaEstado : "");
      arq.Gravar(l);
    }
    int sequencia = 0, registros = 0;
    for (int i : lote.favorecidos) {
      const TRegE& r = dados.GetRegE(i);
      arq.SetFavorecido(r.ChaveFavorecido);
      codigos.TipoGeracao = r.Tipo;
      codigos.TipoContr = r.TipoContr;
      codigos.CategeSocial = r.CategeSocial;
      codigos.TipoConta = r.TipoConta;
      codigos.ValorCredito = r.ValorEvento;
      codigos.ValorTransfEletronica = dados.LimiarTed(r);
      codigos.TipoServico = StrToIntDef(lote.tipoPgto, 0);

      std::string finalidade = FinalidadeFavorecido(r);
      if (dados.Razao == "0810")
        finalidade = GerarHolerit                      ? PegarFinalidade(tipoCalc, r.Origem)
                     : dados.CodigoInstrucao == "1707" ? finalidade
                                                       : "    ";
      ++sequencia;
      ++registros;
      auto l = arq.Linha(SegmentoA());
      l.Num("CodigoBanco", dados.CodigoBanco)
          .Num("Lote", numeroLote)
          .Num("Sequencia", sequencia)
          .Txt("TipoMovimento", dados.ValidaCpfFuncionario == "1" ? "001" : "000")
          // Itaú's segment A has zeros at 18-20 (no clearing-house code).
          .Txt("CodigoCamara", "000")
          .Num("BancoFavorecido", r.CodigoBanco)
          .Num("NumeroAgencia", r.NumeroAgencia)
          .Num("NumeroConta", r.NumeroConta)
          .Txt("DigitoConta", r.DigitoConta)
          .Txt("Nome", r.Nome)
          .Txt("NumeroDocumento", TnmoxUtilsExportSal::ObterNumDocAtribuidoParaEmpresa(dados, i, false))
          .Data("DataPgto", r.DataPgto)
          .Valor("ValorEvento", r.ValorEvento)
          .Txt("FinalidadeDetalhe", finalidade)
          .Num("CpfFunc", r.CpfFunc)
          .Txt("ValidadorBanco", codigos.PegarValidadorBanco());
      arq.Gravar(l);
      // Itaú takes payslip segments only after an employee's salary credited
      // in one of its checking accounts (service 30, form 01).
      if (totais && (r.Origem == "C" || r.Origem == "F") && ComHolerite(lote.tipoPgto, lote.oper, r))
        registros += GravarHolerite(arq, dados, r, *totais, mascara, numeroLote, sequencia);
    }
    arq.SetFavorecido("");
    auto l = arq.Linha(TrailerLote());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("Lote", numeroLote)
        .Num("QtdRegistros", registros + 2)
        .Num("SomaValores", arq.CentavosLote());
    arq.Gravar(l);
    arq.ZerarLote();
  }

  arq.SetFavorecido("");
  {
    auto l = arq.Linha(TrailerArquivo());
    l.Num("CodigoBanco", dados.CodigoBanco)
        .Num("QtdLotes", static_cast<std::int64_t>(lotes.size()))
        .Num("QtdRegistros", arq.LinhasGravadas() + 1);
    arq.Gravar(l);
  }
  arq.Concluir();
  AvisarArquivoGerado(GetGerenteAviso(), dados.TotalRegE() > 0, arq.Caminho());
  return arq.Caminho();
}
