#include "wagebase/salarypayment/nMoxOExportBanrisulHolerit.h"

#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "wagebase/salarypayment/MascaraTexto.h"
#include "wagebase/salarypayment/nMoxOEventosTotais.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

using namespace pl;

namespace {

constexpr int kTamanhoLinha = 80;

// Refusals name the employee; numbers, codes and amounts are never cut.
class Campos {
 public:
  Campos(int contrato, std::string nome) : contrato_(contrato), nome_(Trim(nome)) {}

  std::string Quem() const {
    std::string quem = "funcionário " + std::to_string(contrato_);
    if (!nome_.empty()) quem += " (" + nome_ + ")";
    return quem;
  }
  [[noreturn]] void Recusar(const std::string& campo, const std::string& valor, int largura) const {
    throw Exception("Holerite Banrisul, " + Quem() + ": " + campo + " \"" + valor + "\" não cabe em " +
                    std::to_string(largura) + (largura == 1 ? " posição" : " posições") +
                    ". Arquivo não gerado.");
  }
  // A whole number zero-filled to the width.
  std::string Zeros(const std::string& campo, std::int64_t valor, int largura) const {
    const std::string t = std::to_string(valor);
    if (valor < 0 || Length(t) > largura) Recusar(campo, t, largura);
    return PreencherZeros(t, largura);
  }
  // A code text zero-filled on the left to the width.
  std::string ZerosTexto(const std::string& campo, const std::string& texto, int largura) const {
    if (Length(texto) > largura) Recusar(campo, texto, largura);
    return PreencherZeros(texto, largura);
  }
  // A digit text read as a whole number.
  std::int64_t Numero(const std::string& campo, const std::string& texto) const {
    const std::string t = Trim(texto);
    bool ok = !t.empty() && t.size() <= 18;
    for (char ch : t)
      if (ch < '0' || ch > '9') ok = false;
    if (!ok)
      throw Exception("Holerite Banrisul, " + Quem() + ": " + campo + " \"" + texto +
                      "\" não é um número. Arquivo não gerado.");
    return std::stoll(t);
  }
  // Right-aligned (blanks on the left) to the width.
  std::string Direita(const std::string& campo, const std::string& texto, int largura) const {
    if (Length(texto) > largura) Recusar(campo, texto, largura);
    return PreencherEsquerda(texto, largura);
  }
  std::string Valor(const std::string& campo, double valor, int largura) const {
    return Direita(campo, nFormatStr(kMascaraValorHolerite, valor), largura);
  }

 private:
  int contrato_;
  std::string nome_;
};

// A name or description cut to its first characters and blank-filled on the right.
std::string Texto(const std::string& s, int largura) {
  return PreencherDireita(Copy(s, 1, largura), largura);
}

std::string TipoFolha(TnOrigem origem, int codigoTipoCalc) {
  if (origem == ntOFerias) return "04";
  switch (codigoTipoCalc) {
    case 1:
      return "01";
    case 7:
      return "02";
    case 8:
      return "03";
    case 20:
    case 21:
    case 23:
      return "07";
    default:
      return "09";
  }
}

std::string CondicaoEstab(int empresa, int estab) {
  return "CODIGOEMPRESA = " + ValorParaSQL(Variant(empresa)) +
         " and CODIGOESTAB = " + ValorParaSQL(Variant(estab));
}

}  // namespace

TmoxOExportBanrisulHolerit::TmoxOExportBanrisulHolerit(std::string path)
    : FPath(std::move(path)), FTotais(std::make_unique<TnMoxOEventosTotais>(toeCodigo)) {
  FTotais->SepararProvDesc = true;
}

TmoxOExportBanrisulHolerit::~TmoxOExportBanrisulHolerit() = default;

void TmoxOExportBanrisulHolerit::Executar() {
  const bool arredCentHora =
      VarToIntDef(nDMSQLDataSet().PegarValorCampo("CFGEMPRESAMOX", "ARRENDCENTHORA",
                                                  "CODIGOEMPRESA = " + ValorParaSQL(Variant(CodigoEmpresa))),
                  0) == 1;
  TnMoxOEventosTotais& t = *FTotais;
  t.CalcMediaSal = static_cast<TnCalcMediaSal>(SalarioProf);
  t.TipoEvento = TipoEvento;
  t.DetPlanoSaude = DetPlanoSaude;
  if (Origem == ntOCalculo)
    t.ProcessarCalculo(CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo);
  else
    t.ProcessarFerias(CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, DataInicialFerias);
  MontarBloco(t, arredCentHora);
}

void TmoxOExportBanrisulHolerit::MontarBloco(const TnMoxOEventosTotais& t, bool arredCentHora) {
  if (!t.TemFunc())
    throw Exception("Holerite Banrisul, funcionário " + std::to_string(CodigoFuncContr) +
                    ": sem os dados do funcionário no " +
                    (Origem == ntOCalculo ? "período de cálculo " + std::to_string(CodigoPerCalculo)
                                          : std::string("recibo de férias")) +
                    " (cadastro, local, cargo ou salário). Arquivo não gerado.");
  const TnMoxMapFunc& f = t.MapFunc();
  const Campos c(CodigoFuncContr, f.NomeFunc->AsString());
  const TDateTime compet = f.Compet->AsDateTime();

  // Built apart and added only when complete, so a refusal adds nothing.
  std::vector<std::string> novas;
  std::int64_t seq = FSequencia;
  auto linha = [&](const std::string& corpo) {
    // The header keeps the starting value; every later line adds 1.
    if (!(FLinhas.empty() && novas.empty())) ++seq;
    novas.push_back(corpo + c.Zeros("Sequência da linha", seq, 8));
  };

  if (FLinhas.empty()) {
    const std::string condicao = CondicaoEstab(CodigoEmpresa, f.CodigoEstab->AsInteger());
    const Variant fantasia = nDMSQLDataSet().PegarValorCampo("ESTAB", "NOMEFANTASIA", condicao);
    const Variant nome = nDMSQLDataSet().PegarValorCampo("ESTAB", "NOMEESTAB", condicao);
    const Variant inscr = nDMSQLDataSet().PegarValorCampo("ESTAB", "INSCRFEDERAL", condicao);
    linha("00041" + FormatDateTime("yyyymmdd", compet) + Texto(DescrTipoServ, 18) +
          FormatDateTime("yyyymmdd", DataGerac) + c.Zeros("SequenciaArquivo", SequenciaArquivo, 4) +
          Texto(LimparAcentuacao(fantasia.IsNull() ? "" : fantasia.AsString()), 12) + " " +
          c.ZerosTexto("NumeroContrato", Trim(NumeroContrato), 6) + c.ZerosTexto("Razao", Trim(Razao), 3) +
          " " + TipoFolha(Origem, CodigoTipoCalc) + "  " + "00");
    const std::string estab =
        Copy(nome.IsNull() ? "" : nome.AsString(), 1, 29) + " " + (inscr.IsNull() ? "" : inscr.AsString());
    linha("05" + Texto(LimparAcentuacao(estab), 48) + Space(22));
  }

  const std::string digito = Trim(f.DigitoConta->AsString());
  linha("10" + c.Zeros("NumeroAgencia", c.Numero("Agência do funcionário", f.NumeroAgencia->AsString()), 4) +
        c.Zeros("NumeroConta", c.Numero("Conta do funcionário", f.NumeroConta->AsString()), 9) +
        (digito.empty() ? "0" : c.Direita("DigitoConta", digito, 1)) +
        c.Zeros("CodigoFuncContr", CodigoFuncContr, 16) +
        Texto(LimparAcentuacao(f.NomeFunc->AsString()), 35) + Space(5));
  linha("20Competência: " + FormatDateTime("mm/yyyy", compet) + " " + Texto(f.DescrTipoCalc->AsString(), 44) +
        Space(5));
  linha("20FUNCAO: " + Texto(f.DescrCargo->AsString(), 29) +
        " CBO:" + c.Direita("CBO", Trim(f.CBO->AsString()), 6) + Space(22));
  linha("20Admissão: " + DateToStr(f.DataAdm->AsDateTime()) + " " + Texto(f.DescrOrgan->AsString(), 27) +
        Space(22));

  auto eventos = [&](const TnListaEventos& lista, const char* tipo, bool cabecalhoSemValor) {
    for (const auto& ev : lista) {
      if (ev->ValorEvento == 0) continue;
      const std::string evento = "evento " + std::to_string(ev->CodigoEvento);
      const std::string refer = GetReferEvent(
          ev->CodigoProced, f.TipoQuebraCaixa->AsInteger(), ev->ReferEvento, ev->CodigoEstrut,
          std::to_string(ev->Referencia), "1", f.HoraCent->AsString(), arredCentHora, false, false, "0", "0");
      linha(tipo + c.Zeros("Código do " + evento, ev->CodigoEvento, 4) +
            Texto(LimparAcentuacao(ev->DescrEvento), 29) + c.Direita("Referência do " + evento, refer, 6) +
            (ev->Detalhes.empty() ? c.Valor("Valor do " + evento, ev->ValorEvento, 9) : Space(9)) +
            Space(22));
      for (const auto& det : ev->Detalhes) {
        linha(tipo +
              (det->Sequencia == 0
                   ? Space(4)
                   : c.Direita("Sequência do detalhe do " + evento, std::to_string(det->Sequencia), 4)) +
              Texto(LimparAcentuacao(det->Descricao), 29) +
              c.Direita("Referência do detalhe do " + evento, det->Referencia, 6) +
              (cabecalhoSemValor && det->Valor == 0
                   ? Space(9)
                   : c.Valor("Valor do detalhe do " + evento, det->Valor, 9)) +
              Space(22));
      }
    }
  };
  eventos(t.ListProv(), "30", false);
  eventos(t.ListDesc(), "40", true);

  const struct {
    const char* rotulo;
    double valor;
  } totais[] = {
      {"Salário Base:", t.ValorSalario},
      {"Total de Proventos/Vantagens:", t.ValorProvento + t.ValorVantagen},
      {"Total de Descontos:", t.ValorDesconto},
      {"Total Liquido:", t.ValorLiquido},
      {"Base FGTS:", t.BaseFGTSNorm + t.BaseFGTS13},
      {"Base INSS:", t.BaseINSSNorm1 + t.BaseINSSNorm2 + t.BaseINSS13},
      {"Base IRRF:", t.BaseIRRFNorm + t.BaseIRRFFerias + t.BaseIRRF13},
      {"Valor FGTS:", t.ValorFGTS},
  };
  for (const auto& tot : totais)
    linha("50" + Texto(tot.rotulo, 30) + c.Valor(Trim(tot.rotulo), tot.valor, 18) + Space(22));

  for (const std::string& l : novas)
    if (Length(l) != kTamanhoLinha)
      throw Exception("Holerite Banrisul: linha de " + std::to_string(Length(l)) + " posições em vez de " +
                      std::to_string(kTamanhoLinha));
  FLinhas.insert(FLinhas.end(), novas.begin(), novas.end());
  FSequencia = seq;
  ++FQtdFuncionarios;
}

void TmoxOExportBanrisulHolerit::Finalizar() {
  const Campos c(0, "");
  const std::string trailer =
      "99" + c.Zeros("Quantidade de funcionários", FQtdFuncionarios, 6) +
      c.Zeros("Quantidade de linhas", static_cast<std::int64_t>(FLinhas.size()) + 1, 8) + Space(56) +
      c.Zeros("Sequência da linha", FSequencia + 1, 8);
  std::string conteudo;
  // The lines are laid out: their texts go in ASCII without changing a width.
  for (const std::string& l : FLinhas) conteudo += TextoParaBanco(l) + "\r\n";
  conteudo += trailer + "\r\n";
  // Published with the credit file of the run, after the commit that records its number.
  TnPublicacaoArquivos::GravarConteudo(NomeArquivo(), conteudo);
}

void PrepararHoleriteBanrisul(TmoxOExportBanrisulHolerit& h, const TmoxOExportBase& e, const TArqSal& dados) {
  h.SalarioProf = e.SalarioProf;
  h.CodigoEmpresa = e.CodigoEmpresa;
  h.DataInicial = e.DataInicial;
  h.DataFinal = e.DataFinal;
  h.DataGerac = e.DataGerac;
  h.CodigoTipoCalc = e.CodigoTipoCalc;
  h.TipoEvento = e.TipoEvento;
  h.DetPlanoSaude = e.DetPlanoSaude;
  h.SequenciaArquivo = dados.NumeroSeqHolerit;
  h.NumeroContrato = dados.NumContrHolerit;
  h.Razao = dados.Razao;
  h.DescrTipoServ = dados.DescrTipoServ;
}

void PassarFavorecidoHoleriteBanrisul(TmoxOExportBanrisulHolerit& h, const TRegE& r) {
  if (r.Origem != "C" && r.Origem != "F") return;
  h.Origem = r.Origem == "C" ? ntOCalculo : ntOFerias;
  h.CodigoFuncContr = r.Codigo;
  h.CodigoPerCalculo = r.CodigoPerCalculo;
  h.DataInicialFerias = r.DataInicialFerias;
  h.Executar();
}
