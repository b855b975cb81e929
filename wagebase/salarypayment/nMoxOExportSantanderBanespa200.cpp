#include "wagebase/salarypayment/nMoxOExportSantanderBanespa200.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/payroll-records/DiasDireitoFerias.h"
#include "wagebase/salarypayment/Dadossalario.h"
#include "wagebase/salarypayment/Moxomascevento.h"

using pl::TRecord;

namespace {

std::string Valor(double v) { return pl::FormatFloat("#,##0.00", v); }
std::string Data(pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); }

bool Em(const std::string& s, std::initializer_list<const char*> l) {
  for (const char* x : l)
    if (s == x) return true;
  return false;
}

// One run: the payment data, the cursors, the counters and the payslip's
// accumulators.
struct Execucao {
  const TArqSal& dados;
  TmoxOExportSantanderBanespa200& exp;
  TmoxOMascEvento masc;
  int indice = 0, indiceEv = 0, seqDet = 0, seqFunc = 0, tipoExportacao = 0;
  double baseINSS = 0, baseFGTS = 0, baseIRRF = 0, eventoFGTS = 0, dependIR = 0;
  pl::TDateTime dataInicial = 0, dataFinal = 0, dataInicialFerias = 0, dataFinalFerias = 0,
                dataInicialAbono = 0, dataFinalAbono = 0;
  int diasFerias = 0, diasAbono = 0;

  const TRegE& Payee() const { return dados.GetRegE(indice); }
  bool Ferias() const { return tipoExportacao == 2; }
  std::string Quem() const {
    return "favorecido " + std::to_string(Payee().Codigo) + " (" + Payee().Nome + ")";
  }
  [[noreturn]] void NaoCabe(const std::string& valor, const char* campo, int largura,
                            const TRecord* r) const {
    throw pl::Exception("O valor '" + valor + "' do " + Quem() + " não cabe no campo " + campo +
                        " (tamanho " + std::to_string(largura) + ") da linha '" + r->GetName() + "'.");
  }
  // A value right-aligned in `largura`, refused when longer.
  std::string Direita(const std::string& v, int largura, const char* campo, const TRecord* r) const {
    if (pl::Length(v) > largura) NaoCabe(v, campo, largura, r);
    return pl::PreencherEsquerda(v, largura, " ");
  }
  std::string Esquerda(const std::string& v, int largura, const char* campo, const TRecord* r) const {
    if (pl::Length(v) > largura) NaoCabe(v, campo, largura, r);
    return pl::PadRight(v, largura);
  }

  // Form A: first, blanks, second in 40.
  static std::string FormaA(const std::string& a, const std::string& b) {
    const int n = pl::Length(a) + pl::Length(b);
    return n >= 40 ? a + b : a + std::string(static_cast<std::size_t>(40 - n), ' ') + b;
  }
  // Form B: the label in 30 and the value right-aligned in the 10 left.
  std::string FormaB(const std::string& rotulo, const std::string& valor, const TRecord* r) const {
    return pl::PadRight(pl::UpperCase(pl::LimparAcentuacao(rotulo)), 30) +
           Direita(valor, 10, "TEXTO_COMPROVANTE", r);
  }
  // Form C: code 7, description 13, reference 10, value 9, letter 1.
  std::string FormaC(const std::string& codigo, const std::string& descr, const std::string& ref,
                     const std::string& valor, const std::string& letra, const TRecord* r) const {
    return pl::PadRight(codigo, 7) + pl::PadRight(pl::UpperCase(pl::ExcluiAcentosFuncao(descr)), 13) +
           Direita(ref, 10, "TEXTO_COMPROVANTE", r) + Direita(valor, 9, "TEXTO_COMPROVANTE", r) +
           (letra.empty() ? " " : letra);
  }
  // Form D: 14, 13, 13.
  std::string FormaD(const std::string& a, const std::string& b, const std::string& c,
                     const TRecord* r) const {
    return Esquerda(a, 14, "TEXTO_COMPROVANTE", r) + Esquerda(b, 13, "TEXTO_COMPROVANTE", r) +
           Esquerda(c, 13, "TEXTO_COMPROVANTE", r);
  }

  bool DoPayee(int i) const {
    if (i < 0 || i >= dados.TotalRegEv()) return false;
    const TRegEv& ev = dados.GetRegEv(i);
    return ev.CodigoFuncContr == Payee().Codigo && ev.TipoExportacao == Payee().TipoExportacao;
  }
  // The payee's last event with that code (0 values when none).
  double ValorDe(int codigo) const {
    for (int i = dados.TotalRegEv() - 1; i >= 0; --i) {
      const TRegEv& ev = dados.GetRegEv(i);
      if (ev.CodigoFuncContr == Payee().Codigo && ev.CodigoEvento == codigo &&
          ev.TipoExportacao == tipoExportacao)
        return ev.ValorEvento;
    }
    return 0;
  }
  void GerarBaseFerias() {
    const TRegE& e = Payee();
    dataInicial = e.DataInicialPerAquis;
    dataFinal = e.DataFinalPerAquis;
    dataInicialFerias = e.DataInicialFerias;
    dataFinalFerias = e.DataFinalFerias;
    dataInicialAbono = e.DataAbono;
    dataFinalAbono = e.DataAbono + e.DiasAbono - 1;
    diasFerias = e.DiasFerias;
    diasAbono = e.DiasAbono;
  }
  void GerarBaseSalario(const TRegEv& ev) {
    const std::string& s = ev.CodigoEstrut;
    if (Em(s, {"98.02.01", "98.02.02", "98.02.03", "98.02.04"})) baseINSS += ev.BaseEvento;
    if (Em(s, {"98.01.01", "98.01.02", "98.01.03", "98.01.04", "98.01.08", "98.01.10", "98.01.12"}))
      baseFGTS += ev.BaseEvento;
    if (Em(s, {"98.03.01", "98.03.03"})) baseIRRF += ev.BaseEvento;
    if (ev.CodigoEvento == 5020) dependIR = ev.BaseEvento;
  }
};

}  // namespace

std::string TmoxOExportSantanderBanespa200::TipoComprovante(int ACodigoTipoCalc, int ATipoExportacao) {
  if (ATipoExportacao == 2) return "002";
  switch (ACodigoTipoCalc) {
    case 1:
      return "001";
    case 8:
      return "003";
    case 10:
    case 12:
      return "006";
    case 20:
    case 21:
    case 23:
      return "004";
    default:
      return {};
  }
}

std::string TmoxOExportSantanderBanespa200::TipoEvento(int ATipoEvento) {
  switch (ATipoEvento) {
    case 1:
    case 2:
    case 5:
      return "C";
    case 3:
    case 4:
    case 6:
      return "D";
    case 7:
      return "?";
    default:
      return " ";
  }
}

std::string TmoxOExportSantanderBanespa200::NomeArquivo(const TArqSal& dados) const {
  const std::string inscr = pl::LimparStrToInteger(dados.InscrFederal);
  return CaminhoArquivoLeiaute(PastaArq,
                               pl::ModoTeste() ? inscr + ".txt" : inscr + "-" + ComDigitos(NSA, 3) + ".txt");
}

void TmoxOExportSantanderBanespa200::Executar() {
  TmoxOExportBase::Executar();
  GetGerarSalario().GerarEventos = true;
  std::unique_ptr<TArqSal> dados = GetGerarSalario().GerarDados();
  if (!dados || dados->TotalRegE() <= 0) {
    GetGerenteAviso().AddAviso("Não há dados a exportar.");
    return;
  }
  try {
    GetGerenteAviso().AddConfirmacao("Arquivo gerado com sucesso: " + GravarArquivo(*dados));
  } catch (const pl::EAbort&) {
    throw;  // a stop asked for: not a failure of the file
  } catch (const std::exception& e) {
    GetGerenteAviso().AddErro(std::string("Houve problemas na geração do arquivo: ") + e.what());
  }
}

std::string TmoxOExportSantanderBanespa200::GravarArquivo(const TArqSal& dados) {
  Execucao x{dados, *this, {}};
  x.masc.SetCodigoEmpresa(CodigoEmpresa);
  const std::string caminho = NomeArquivo(dados);
  pl::TGeneratorFile g;
  g.SetTratarTexto([](std::string_view t) { return TextoParaBanco(t); });
  const auto barra = caminho.find_last_of("/\\");
  g.SetPasta(caminho.substr(0, barra + 1));
  g.SetNomeArquivo(caminho.substr(barra + 1));
  g.SetSeparador("");
  auto nao = [](pl::TFilerFile*, TRecord*, bool& mais) { mais = false; };
  const std::string razao = pl::UpperCase(pl::LimparAcentuacao(dados.NomeEmpresa));

  // Company header.
  TRecord* h = g.GetRecords().CreateRecord("Tipo0");
  h->CreateFieldToNumeric("IDENT_EMP", 1);
  h->CreateFieldToString("RESERVADO", 8);
  h->CreateFieldToNumeric("TIPO_SERVICO", 2);
  h->CreateFieldToString("DESC_SERVICO", 15);
  h->CreateFieldToString("NOMEESTAB", 20);
  h->CreateFieldToString("IDENT_CONTRA_CHEQUE", 12);
  h->CreateFieldToString("FANTASIAESTAB", 8);
  h->CreateFieldToString("RESERVADO2", 10);
  h->CreateFieldToNumeric("CODIGO_BANCO", 3);
  h->CreateFieldToString("NOME_BANCO", 15);
  h->CreateFieldToNumeric("DATA_GERACAO", 6);
  h->CreateFieldToNumeric("DENSIDADE_GRAV", 5);
  h->CreateFieldToString("UND_DENSIDADE_GRAV", 3);
  h->CreateFieldToNumeric("DATA_DISPON", 8);
  h->CreateFieldToString("CODIGO_CONV", 4);
  h->CreateFieldToString("RESERVADO3", 37);
  h->CreateFieldToString("ERRO", 12);
  h->CreateFieldToString("RESERVADO4", 20);
  h->CreateFieldToNumeric("NUM_REMESSA", 5);
  h->CreateFieldToNumeric("NUM_SEQ_LOTE", 6);
  h->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    ++x.seqDet;
    r->FieldByName("IDENT_EMP")->SetAsInteger(0);
    r->FieldByName("TIPO_SERVICO")->SetAsInteger(1);
    r->FieldByName("DESC_SERVICO")->SetAsString("Creditos c/c");
    r->FieldByName("NOMEESTAB")->SetAsString(pl::UpperCase(pl::LimparAcentuacao(dados.NomeEstab)));
    r->FieldByName("IDENT_CONTRA_CHEQUE")->SetAsString("CONTRACHEQUE");
    r->FieldByName("FANTASIAESTAB")->SetAsString(pl::UpperCase(pl::LimparAcentuacao(dados.NomeFantasia)));
    r->FieldByName("CODIGO_BANCO")->SetAsInteger(33);
    r->FieldByName("NOME_BANCO")->SetAsString("BANCO SANTANDER");
    r->FieldByName("DATA_GERACAO")->SetAsString(pl::FormatDateTime("ddmmyy", dados.DataGerac));
    r->FieldByName("DENSIDADE_GRAV")->SetAsInteger(1600);
    r->FieldByName("UND_DENSIDADE_GRAV")->SetAsString("BPI");
    r->FieldByName("DATA_DISPON")->SetAsString(pl::FormatDateTime("yyyymmdd", DataPgto));
    r->FieldByName("CODIGO_CONV")->SetAsString(pl::LeftStr(dados.NumContrHolerit, 4));
    const std::string remessa = std::to_string(dados.NumeroSeqHolerit);
    if (pl::Length(remessa) > 5)
      throw pl::Exception("O número de remessa '" + remessa +
                          "' não cabe no campo NUM_REMESSA (tamanho 5) do cabeçalho da empresa.");
    r->FieldByName("NUM_REMESSA")->SetAsInteger(dados.NumeroSeqHolerit);
    r->FieldByName("NUM_SEQ_LOTE")->SetAsInteger(x.seqDet);
  });
  h->SetOnNextRecord(nao);

  // A payslip line: the 21 fields of every line.
  auto linha = [&](TRecord* pai, const char* nome, bool centro) {
    TRecord* r = pai->GetRecords().CreateRecord(nome);
    r->CreateFieldToNumeric("TIPO_REG", 1);
    r->CreateFieldToString("TEXTO_COMPROVANTE", 40, ' ', centro ? pl::taCenter : pl::taLeftJustify);
    r->CreateFieldToNumeric("IDENT_CONTRA_CHEQUE", 3);
    r->CreateFieldToString("RESERVADO", 5);
    r->CreateFieldToNumeric("SEQ_LINHAS", 5);
    r->CreateFieldToString("RESERVADO2", 8);
    r->CreateFieldToNumeric("NUM_AGENCIA", 4);
    r->CreateFieldToString("RESERVADO3", 7);
    r->CreateFieldToString("DG_CONTA", 1, '0');
    r->CreateFieldToString("RESERVADO4", 8);
    r->CreateFieldToString("RESERVADO5", 12);
    r->CreateFieldToString("RAZAO", 20);
    r->CreateFieldToNumeric("DATA_CRED", 6);
    r->CreateFieldToNumeric("DATA_REF", 4);
    r->CreateFieldToNumeric("CODIGO_FUNC", 15);
    r->CreateFieldToString("RESERVADO6", 6);
    r->CreateFieldToNumeric("NUM_CONTA", 12);
    r->CreateFieldToString("ERRO", 12);
    r->CreateFieldToString("CODIGO_CONV", 20);
    r->CreateFieldToString("RESERVADO7", 5);
    r->CreateFieldToNumeric("NUM_SEQ_LOTE", 6);
    r->SetOnNextRecord(nao);
    return r;
  };
  // Fills the line (counters first) with its text and receipt type.
  auto preencher = [&](TRecord* r, const std::string& texto, bool comTipo) {
    ++x.seqDet;
    ++x.seqFunc;
    const TRegE& e = x.Payee();
    r->FieldByName("TIPO_REG")->SetAsInteger(3);
    r->FieldByName("TEXTO_COMPROVANTE")->SetAsString(texto);
    if (comTipo) {
      const std::string tipo = TipoComprovante(CodigoTipoCalc, x.tipoExportacao);
      if (tipo.empty())
        throw pl::Exception("O tipo de cálculo " + std::to_string(CodigoTipoCalc) +
                            " não tem tipo de comprovante no contracheque (" + x.Quem() + ").");
      r->FieldByName("IDENT_CONTRA_CHEQUE")->SetAsString(tipo);
    } else {
      r->FieldByName("IDENT_CONTRA_CHEQUE")->Clear();
    }
    r->FieldByName("SEQ_LINHAS")->SetAsInteger(x.seqFunc);
    const std::string agencia = std::to_string(e.NumeroAgencia);
    if (pl::Length(agencia) > 4) x.NaoCabe(agencia, "NUM_AGENCIA", 4, r);
    r->FieldByName("NUM_AGENCIA")->SetAsInteger(e.NumeroAgencia);
    r->FieldByName("DG_CONTA")->SetAsString(e.DigitoConta.empty() ? "0" : e.DigitoConta);
    r->FieldByName("RAZAO")->SetAsString(razao);
    r->FieldByName("DATA_CRED")->SetAsString(pl::FormatDateTime("ddmmyy", DataPgto));
    r->FieldByName("DATA_REF")->SetAsString(pl::FormatDateTime("mmyy", e.Compet));
    r->FieldByName("CODIGO_FUNC")->SetAsInteger(e.Codigo);
    const std::string conta = pl::Trim(e.NumeroConta);
    if (pl::Length(conta) > 12 || conta.empty() || pl::LimparStrToInteger(conta) != conta)
      x.NaoCabe(e.NumeroConta, "NUM_CONTA", 12, r);
    r->FieldByName("NUM_CONTA")->SetAsString(conta);
    if (pl::Length(dados.NumContrHolerit) > 20) x.NaoCabe(dados.NumContrHolerit, "CODIGO_CONV", 20, r);
    r->FieldByName("CODIGO_CONV")->SetAsString(dados.NumContrHolerit);
    r->FieldByName("NUM_SEQ_LOTE")->SetAsInteger(x.seqDet);
  };
  // A payslip line written when `quando` holds, with the text of `texto`.
  auto simples = [&](TRecord* pai, const char* nome, bool centro, std::function<bool()> quando,
                     std::function<std::string(TRecord*)> texto, bool comTipo = true) {
    TRecord* r = linha(pai, nome, centro);
    r->SetOnNeedData([&, r, quando, texto, comTipo](pl::TFilerFile*, TRecord*, bool& pular) {
      if (quando && !quando()) {
        pular = true;
        return;
      }
      preencher(r, texto(r), comTipo);
    });
    return r;
  };
  auto salario = [&] { return !x.Ferias(); };
  auto ferias = [&] { return x.Ferias(); };

  // Payslip header and its lines.
  TRecord* p = linha(h, "Tipo1", true);
  p->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    x.seqFunc = 0;
    x.baseINSS = x.baseFGTS = x.baseIRRF = x.eventoFGTS = 0;
    x.dependIR = 0;  // never another employee's figure
    x.tipoExportacao = x.Payee().TipoExportacao;
    preencher(r, x.Ferias() ? "DEMONSTRATIVO PAGAMENTO FERIAS" : "DEMONSTRATIVO PAGAMENTO SALARIO", true);
  });
  p->SetOnNextRecord([&](pl::TFilerFile*, TRecord*, bool& mais) {
    ++x.indice;
    mais = x.indice < dados.TotalRegE();
  });
  simples(p, "DetalhesBaseSalarioFerias", false, salario, [&](TRecord*) {
    const TRegE& e = x.Payee();
    return Execucao::FormaA("MES REFERENCIA:",
                            pl::FormatDateTime("mm/yyyy", e.CompetCalculo) + " " + e.DescrComplementar);
  });
  simples(p, "TituloEmpresa", true, nullptr, [&](TRecord*) { return pl::UpperCase(dados.NomeEmpresa); });
  simples(p, "CNPJEmpresa", true, nullptr,
          [&](TRecord*) { return pl::FormatarInscrFederal(1, dados.InscrFederal); });
  simples(p, "TituloFuncionario", true, nullptr,
          [&](TRecord*) { return std::string("DADOS DO FUNCIONARIO"); });
  simples(p, "MatriculaFuncionario", true, nullptr, [&](TRecord*) {
    return pl::UpperCase(pl::FormatFloat("0000", x.Payee().Codigo) + " - " + x.Payee().Nome);
  });
  simples(p, "HeaderAdmissao", false, nullptr,
          [&](TRecord* r) { return x.FormaB("ADMISSAO: ", pl::DateToStr(x.Payee().DataAdm), r); });
  simples(p, "CargoFuncionario", false, nullptr, [&](TRecord*) {
    return "CARGO: " + pl::PadRight(pl::UpperCase(pl::ExcluiAcentosFuncao(x.Payee().DescrCargo)), 30);
  });
  simples(p, "HeaderCBO", false, nullptr, [&](TRecord*) { return "CBO: " + x.Payee().CBO; });
  simples(p, "Organograma", false, nullptr, [&](TRecord* r) {
    return x.FormaB("DEPARTAMENTO: " + x.Payee().ClassifOrgan,
                    "FILIAL: " + std::to_string(x.Payee().CodigoEstab), r);
  });
  TRecord* cab = simples(p, "HeaderEventos", false, nullptr,
                         [&](TRecord* r) { return x.FormaC("CODIGO", "DESCRICAO", "REF", "VALOR", "", r); });
  // Event lines.
  TRecord* ev = linha(cab, "Tipo2", false);
  ev->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool& pular) {
    if (!x.DoPayee(x.indiceEv)) {
      pular = true;
      if (x.Ferias()) x.GerarBaseFerias();
      return;
    }
    const TRegEv& e = dados.GetRegEv(x.indiceEv);
    const bool fgts = e.CodigoEstrut == "98.01.01" || e.CodigoEstrut == "98.01.04";
    if (fgts) x.eventoFGTS += e.ValorEvento;
    if (x.Ferias())
      x.GerarBaseFerias();
    else
      x.GerarBaseSalario(e);
    if (e.CodigoEvento >= 5000 || e.ValorEvento == 0 || fgts) {
      pular = true;
      return;
    }
    const TRegE& f = x.Payee();
    preencher(r,
              x.FormaC(pl::FormatFloat("0000", e.CodigoEvento), e.DescrEvento,
                       x.masc.GetReferEventEx(f.CodigoEmpresa, f.Codigo, e.CodigoEvento, e.ReferEvento, true),
                       Valor(e.ValorEvento), TipoEvento(e.TipoEvento), r),
              true);
  });
  ev->SetOnNextRecord([&](pl::TFilerFile*, TRecord*, bool& mais) {
    if (x.DoPayee(x.indiceEv)) ++x.indiceEv;
    mais = x.DoPayee(x.indiceEv);
  });
  TRecord* rod = simples(p, "HeaderFooter", false, nullptr,
                         [&](TRecord* r) { return x.FormaD("VENCIMENTOS", "DESCONTOS", "LIQUIDO", r); });
  simples(
      rod, "FooterComprovante", false, nullptr,
      [&](TRecord* r) {
        return x.FormaD(Valor(x.ValorDe(5021)), Valor(x.ValorDe(5023)), Valor(x.ValorDe(5020)), r);
      },
      false);
  simples(p, "HeaderBase", true, nullptr,
          [&](TRecord*) { return std::string("-----------------BASES------------------"); });
  simples(p, "DetalhesBaseSalario", true, salario,
          [&](TRecord* r) { return x.FormaB("SALARIO BASE:", Valor(x.ValorDe(5002)), r); });
  simples(p, "DetalhesBaseINSS", true, salario,
          [&](TRecord* r) { return x.FormaB("BASE INSS:", Valor(x.baseINSS), r); });
  simples(p, "DetalhesBaseFGTS", true, salario,
          [&](TRecord* r) { return x.FormaB("BASE FGTS:", Valor(x.baseFGTS), r); });
  simples(p, "DetalhesBaseIRRF", true, salario,
          [&](TRecord* r) { return x.FormaB("BASE IRRF:", Valor(x.baseIRRF), r); });
  simples(
      p, "EventoFGTS", false, [&] { return x.eventoFGTS != 0; },
      [&](TRecord* r) { return x.FormaB("VALOR FGTS:", Valor(x.eventoFGTS), r); });
  simples(p, "DetalhesDepentende", true, salario,
          [&](TRecord* r) { return x.FormaB("DEPENDENTE:", pl::FloatToStr(x.dependIR), r); });
  simples(p, "DetalhesBaseSalarioFerias", false, ferias,
          [&](TRecord* r) { return x.FormaB("SALARIO BASE:", Valor(x.ValorDe(5002)), r); });
  simples(p, "DetalhesBasePerAquisitivo", false, ferias, [&](TRecord*) {
    return Execucao::FormaA("PER. AQUISITIVO: " + Data(x.dataInicial), "A " + Data(x.dataFinal));
  });
  simples(p, "DetalhesBasePerFerias", false, ferias, [&](TRecord*) {
    return Execucao::FormaA("PER. DE FERIAS: " + Data(x.dataInicialFerias), "A " + Data(x.dataFinalFerias));
  });
  simples(
      p, "DetalhesBasePerAbono", false, [&] { return x.Ferias() && x.dataInicialAbono > 0; },
      [&](TRecord*) {
        return Execucao::FormaA("PER. DE ABONO: " + Data(x.dataInicialAbono), "A " + Data(x.dataFinalAbono));
      });
  simples(p, "DetalhesBaseDiasDireto", false, ferias, [&](TRecord*) {
    const TRegE& e = x.Payee();
    const double dias =
        DiasDireitoFerias(e.CodigoEmpresa, e.Codigo, e.CodigoSind, e.CodigoTipoContr, x.dataInicial,
                          x.dataFinal, x.dataInicialFerias, x.dataFinalFerias, 0, 0, 0, 0, 0, 0);
    return Execucao::FormaA("DIAS DIREITO: " + pl::FloatToStr(dias),
                            "DIAS DE FERIAS " + std::to_string(x.diasFerias));
  });
  simples(
      p, "DetalhesBaseDiasAbono", false, [&] { return x.Ferias() && x.diasAbono > 0; },
      [&](TRecord* r) { return x.FormaB("DIAS ABONO: ", std::to_string(x.diasAbono), r); });

  // Trailer.
  TRecord* z = h->GetRecords().CreateRecord("Tipo9");
  z->CreateFieldToNumeric("IDENT_REG", 1);
  z->CreateFieldToString("RESERVADO", 156);
  z->CreateFieldToString("ERRO", 12);
  z->CreateFieldToString("RESERVADO2", 25);
  z->CreateFieldToNumeric("NUM_SEQ_LOTE", 6);
  z->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    r->FieldByName("IDENT_REG")->SetAsInteger(9);
    r->FieldByName("NUM_SEQ_LOTE")->SetAsInteger(x.seqDet + 1);
  });
  z->SetOnNextRecord(nao);

  ExecutarGeradorLeiaute(g, "Santander Banespa 200");
  return caminho;
}
