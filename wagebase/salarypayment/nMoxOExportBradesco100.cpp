#include "wagebase/salarypayment/nMoxOExportBradesco100.h"

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/files/GeneratorFile.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"
#include "wagebase/salarypayment/Dadossalario.h"
#include "wagebase/salarypayment/Moxomascevento.h"

using pl::TRecord;

namespace {

// A text or a number of a payslip column; `nulo` for the kind's "no value".
struct Valor {
  enum { Nulo, Texto, Inteiro, Real } tipo = Nulo;
  std::string texto;
  double numero = 0;
  static Valor T(std::string s) { return {Texto, std::move(s), 0}; }
  static Valor I(double n) { return {Inteiro, {}, n}; }
  static Valor R(double n) { return {Real, {}, n}; }
};

std::string Dinheiro(double v) { return pl::FormatFloat("#,##0.00", v); }
std::string Direita(const std::string& s, int n) {
  return pl::Length(s) >= n ? s : s + std::string(static_cast<std::size_t>(n - pl::Length(s)), ' ');
}
std::string Esquerda(const std::string& s, int n) {
  return pl::Length(s) >= n ? s : std::string(static_cast<std::size_t>(n - pl::Length(s)), ' ') + s;
}

// One run of the file: the payment data, the current payee and its lines.
struct Execucao {
  const TmoxOExportBase& exp;
  const TArqSal& dados;
  THolerite100 variante;
  TmoxOMascEvento masc;
  int indice = 0;            // current payee
  int seqDet = 0;            // line number inside the payslip
  std::vector<int> eventos;  // the payee's event lines, indexes into the event list
  std::size_t posEv = 0;
  std::string linha;  // the record being filled, for messages

  Execucao(const TmoxOExportBase& e, const TArqSal& d, THolerite100 v) : exp(e), dados(d), variante(v) {}

  const TRegE& Payee() const { return dados.GetRegE(indice); }
  std::string Quem() const {
    const TRegE& e = Payee();
    return "favorecido " + std::to_string(e.Codigo) + " (" + e.Nome + ")";
  }
  [[noreturn]] void NaoCabe(const std::string& valor, const std::string& campo, int largura) const {
    throw pl::Exception("O valor '" + valor + "' do " + Quem() + " não cabe no campo " + campo +
                        " (tamanho " + std::to_string(largura) + ") da linha '" + linha + "'.");
  }
  // An event of the payee itself: its kind of payment, company and contract.
  bool DoPayee(const TRegEv& ev) const {
    const TRegE& e = Payee();
    return ev.CodigoFuncContr == e.Codigo && ev.TipoExportacao == e.TipoExportacao &&
           ev.CodigoEmpresa == e.CodigoEmpresa;
  }
  // The payee's event lines: code below 5000 and an amount other than zero.
  void CarregarEventos() {
    eventos.clear();
    posEv = 0;
    for (int i = 0; i < dados.TotalRegEv(); ++i) {
      const TRegEv& ev = dados.GetRegEv(i);
      if (DoPayee(ev) && ev.CodigoEvento < 5000 && ev.ValorEvento != 0) eventos.push_back(i);
    }
  }
  // The payee's last event with that code; an amount of zero when none.
  double ValorDoEvento(int codigo) const {
    for (int i = dados.TotalRegEv() - 1; i >= 0; --i) {
      const TRegEv& ev = dados.GetRegEv(i);
      if (DoPayee(ev) && ev.CodigoEvento == codigo) return ev.ValorEvento;
    }
    return 0;
  }
  // Year and month of the payee's vacation end, termination or competence.
  pl::TDateTime DataReferencia(const TRegE& e) const {
    if (e.TipoExportacao == 2) return e.DataFinalFerias;
    if (e.TipoExportacao == 3) return e.DataResc;
    return e.CompetCalculo;
  }

  // Code (7), description (13), reference (10), amount (9) and kind (1).
  std::string Texto5(const Valor& codigo, const Valor& tipo, const Valor& descr, const Valor& refer,
                     const Valor& valor) {
    std::string c = codigo.tipo == Valor::Texto ? codigo.texto
                                                : pl::FormatFloat("0000", static_cast<double>(codigo.numero));
    std::string d = pl::UpperCase(pl::ExcluiAcentosFuncao(descr.texto));
    std::string r = refer.texto;
    if (refer.tipo == Valor::Real) {
      const TRegE& e = Payee();
      const int cod = codigo.tipo == Valor::Texto ? 0 : static_cast<int>(codigo.numero);
      r = masc.GetReferEventEx(e.CodigoEmpresa, e.Codigo, cod, refer.numero, true);
    }
    const std::string v = valor.tipo == Valor::Real ? Dinheiro(valor.numero) : valor.texto;
    if (pl::Length(v) > 9) NaoCabe(v, "VALOR", 9);
    const int k = tipo.tipo == Valor::Nulo ? 0 : static_cast<int>(tipo.numero);
    return pl::LeftStr(Direita(c, 7), 7) + pl::LeftStr(Direita(d, 13), 13) +
           pl::LeftStr(Esquerda(r, 10), 10) + Esquerda(v, 9) +
           std::string(1, TmoxOExportBradesco100::TipoEvento(k));
  }
  // Three left-aligned columns of 14, 13 and 13 characters.
  std::string Texto3(const Valor& a, const Valor& b, const Valor& c) const {
    std::string r;
    const char* nomes[] = {"VENCIMENTOS", "DESCONTOS", "LIQUIDO"};
    int i = 0;
    for (const Valor* v : {&a, &b, &c}) {
      const int largura = i == 0 ? 14 : 13;
      const std::string s = v->tipo == Valor::Real ? Dinheiro(v->numero) : v->texto;
      if (pl::Length(s) > largura) NaoCabe(s, nomes[i], largura);
      r += Direita(s, largura);
      ++i;
    }
    return r;
  }
};

}  // namespace

std::string TmoxOExportBradesco100::TipoComprovante(int ACodigoTipoCalc, int ATipoExportacao) {
  switch (ACodigoTipoCalc) {
    case 0:
      return ATipoExportacao == 2 ? "00004" : "";
    case 1:
    case 7:
    case 9:
    case 15:
      return "00001";
    case 8:
      return "00003";
    case 10:
      return "00007";
    case 12:
      return "00010";
    case 20:
      return "00018";
    case 21:
    case 23:
      return "00005";
    default:
      return "";
  }
}

char TmoxOExportBradesco100::TipoEvento(int ATipoEvento) {
  switch (ATipoEvento) {
    case 1:
    case 2:
    case 5:
      return 'C';
    case 3:
    case 4:
    case 6:
      return 'D';
    case 7:
      return '?';
    default:
      return ' ';
  }
}

std::string NomeArquivoHolerite100(const TmoxOExportBase& exp, const TArqSal& dados) {
  // No sequence number: two runs for the company write the same name.
  return CaminhoArquivoLeiaute(exp.PastaArq, pl::LimparStrToInteger(dados.InscrFederal) + ".txt");
}

std::string GravarHolerite100(const TmoxOExportBase& exp, const TArqSal& dados, THolerite100 variante) {
  const bool sicoob = variante == THolerite100::Sicoob;
  Execucao x(exp, dados, variante);
  x.masc.SetCodigoEmpresa(exp.CodigoEmpresa);
  const std::string caminho = NomeArquivoHolerite100(exp, dados);

  pl::TGeneratorFile g;
  g.SetTratarTexto([](std::string_view t) { return TextoParaBanco(t); });

  const auto barra = caminho.find_last_of("/\\");
  g.SetPasta(caminho.substr(0, barra + 1));
  g.SetNomeArquivo(caminho.substr(barra + 1));
  g.SetSeparador("");

  auto nao = [](pl::TFilerFile*, TRecord*, bool& mais) { mais = false; };

  // Company header.
  TRecord* h = g.GetRecords().CreateRecord("Tipo0");
  h->CreateFieldToNumeric("IDENT_FUNC", 20);
  h->CreateFieldToNumeric("SEQ_LINHAS", 2);
  h->CreateFieldToString("TIPO_REG", 1, '0');
  h->CreateFieldToNumeric("COD_AG_EMPRESA", 4);
  h->CreateFieldToString("CONTA_EMPRESA", 11);
  h->CreateFieldToString("HPAG02", 6);  // the value fills the field
  h->CreateFieldToNumeric("CODIGO_EMPRESA", 12);
  h->CreateFieldToNumeric("NUM_SEQUENCIAL_EMP", 6);
  h->CreateFieldToNumeric("COD_LANC_PRODUTO", 5);
  h->CreateFieldToNumeric("TIPO_COMPROVANTE", 5);
  h->CreateFieldToNumeric("ANO_REF", 4);
  h->CreateFieldToNumeric("MES_REF", 2);
  h->CreateFieldToNumeric("NUM_SEQ_ORDINARIEDADE", 2);
  h->CreateFieldToDate("DATA_LIBERACAO", "DDMMYYYY", 8);
  if (sicoob) {
    h->CreateFieldToString("FIXO_BRACO", 12);
  } else {
    h->CreateFieldToString("FIXO_BRACO", 9);
    h->CreateFieldToString("IND_REMESSA", 1);
    h->CreateFieldToString("OPER_LOTE", 1, 'I');
    h->CreateFieldToNumeric("INDICADOR_INTERNO", 1);
  }
  h->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    x.linha = r->GetName();
    x.indice = 0;
    const TRegE& e = x.Payee();
    r->FieldByName("IDENT_FUNC")->SetAsInteger(0);
    r->FieldByName("SEQ_LINHAS")->SetAsInteger(0);
    r->FieldByName("TIPO_REG")->SetAsString("0");
    r->FieldByName("COD_AG_EMPRESA")->SetAsInteger(exp.AgenciaEmpresa);
    if (pl::Length(exp.NumeroConta) > 11) x.NaoCabe(exp.NumeroConta, "CONTA_EMPRESA", 11);
    const std::string conta = pl::PreencherEsquerda(exp.NumeroConta, 11, "0");
    r->FieldByName("CONTA_EMPRESA")->SetAsString(conta);
    r->FieldByName("HPAG02")->SetAsString(sicoob ? "EDO001" : "HPAG02");
    const std::string contrato =
        sicoob || dados.NumContrHolerit.empty() ? dados.NumeroContrato : dados.NumContrHolerit;
    r->FieldByName("CODIGO_EMPRESA")->SetAsString(contrato);
    r->FieldByName("NUM_SEQUENCIAL_EMP")->SetAsInteger(exp.NSA);
    r->FieldByName("COD_LANC_PRODUTO")->SetAsString(sicoob ? "00000" : "00777");
    const std::string tipo =
        sicoob ? std::string()
               : TmoxOExportBradesco100::TipoComprovante(exp.CodigoTipoCalc, e.TipoExportacao);
    r->FieldByName("TIPO_COMPROVANTE")->SetAsString(tipo.empty() ? "00000" : tipo);
    const pl::TDateTime ref = x.DataReferencia(e);
    r->FieldByName("ANO_REF")->SetAsInteger(pl::YearOf(ref));
    r->FieldByName("MES_REF")->SetAsInteger(pl::MonthOf(ref));
    r->FieldByName("NUM_SEQ_ORDINARIEDADE")->SetAsInteger(0);
    r->FieldByName("DATA_LIBERACAO")->SetAsDateTime(exp.DataPgto);
    if (!sicoob) {
      r->FieldByName("OPER_LOTE")->SetAsString("I");
      r->FieldByName("INDICADOR_INTERNO")->SetAsInteger(0);
    }
  });
  h->SetOnNextRecord(nao);

  // Payslip header.
  TRecord* c = h->GetRecords().CreateRecord("Tipo1");
  c->CreateFieldToNumeric("IDENT_FUNC", 20);
  c->CreateFieldToNumeric("SEQ_LINHAS", 2);
  c->CreateFieldToString("TIPO_REG", 1, '1');
  c->CreateFieldToNumeric("COD_AG_FUNC", 4);
  if (sicoob)
    c->CreateFieldToString("CONTA_FUNC", 11);
  else
    c->CreateFieldToNumeric("CONTA_FUNC", 11);
  c->CreateFieldToNumeric("QTD_LINHAS", 2);
  c->CreateFieldToString("NOME_FUNC", 40);
  c->CreateFieldToNumeric("CPF_FUNC", 11);
  if (sicoob) {
    c->CreateFieldToString("RESERVADO", 9);
  } else {
    c->CreateFieldToString("RESERVADO", 7);
    c->CreateFieldToString("OPER_COMPROVANTE", 1, 'I');
    c->CreateFieldToString("IND_CENTENA", 1, '0');
  }
  c->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    x.linha = r->GetName();
    const TRegE& e = x.Payee();
    x.CarregarEventos();
    // Ten fixed lines and the payee's own event lines, whatever their sign.
    const int qtd = 10 + static_cast<int>(x.eventos.size());
    if (qtd > 99) x.NaoCabe(std::to_string(qtd), "QTD_LINHAS", 2);
    r->FieldByName("IDENT_FUNC")->SetAsInteger(e.Codigo);
    r->FieldByName("SEQ_LINHAS")->SetAsInteger(0);
    r->FieldByName("TIPO_REG")->SetAsString("1");
    r->FieldByName("COD_AG_FUNC")->SetAsInteger(e.NumeroAgencia);
    if (pl::Length(e.NumeroConta) > 11) x.NaoCabe(e.NumeroConta, "CONTA_FUNC", 11);
    const std::string conta = pl::PreencherEsquerda(e.NumeroConta, 11, "0");
    r->FieldByName("CONTA_FUNC")->SetAsString(conta);
    r->FieldByName("QTD_LINHAS")->SetAsInteger(qtd);
    r->FieldByName("NOME_FUNC")->SetAsString(e.Nome);
    r->FieldByName("CPF_FUNC")->SetAsInteger(e.CpfFunc);
    if (!sicoob) {
      r->FieldByName("OPER_COMPROVANTE")->SetAsString("I");
      r->FieldByName("IND_CENTENA")->SetAsString("0");
    }
  });
  c->SetOnNextRecord([&](pl::TFilerFile*, TRecord*, bool& mais) {
    ++x.indice;
    mais = x.indice < dados.TotalRegE();
  });

  // A payslip line: its text from `texto`, numbered from the title line.
  auto linha = [&](TRecord* pai, const char* nome, bool centro, bool titulo, auto texto) {
    TRecord* r = pai->GetRecords().CreateRecord(nome);
    r->CreateFieldToNumeric("IDENT_FUNC", 20);
    r->CreateFieldToNumeric("SEQ_LINHAS", 2);
    r->CreateFieldToString("TIPO_REG", 1, '1');
    r->CreateFieldToString("TEXTO_COMPROVANTE", 40, ' ', centro ? pl::taCenter : pl::taLeftJustify);
    r->CreateFieldToString("RESERVADO", 8);
    r->CreateFieldToNumeric("PREENCHER", 1);
    if (sicoob) {
      r->CreateFieldToString("RESERVADO", 28);
    } else {
      r->CreateFieldToString("RESERVADO", 27);
      r->CreateFieldToString("IND_CENTENA", 1, '0');
    }
    const std::string n = nome;
    r->SetOnNeedData([&x, sicoob, titulo, texto, n](pl::TFilerFile*, TRecord* rec, bool& pular) {
      x.linha = n;
      std::string t;
      if (!texto(t)) {
        pular = true;
        return;
      }
      x.seqDet = n == "TituloComprovante" ? 1 : x.seqDet + 1;
      if (x.seqDet > 99) x.NaoCabe(std::to_string(x.seqDet), "SEQ_LINHAS", 2);
      rec->FieldByName("IDENT_FUNC")->SetAsInteger(x.Payee().Codigo);
      rec->FieldByName("SEQ_LINHAS")->SetAsInteger(x.seqDet);
      rec->FieldByName("TIPO_REG")->SetAsString("2");
      rec->FieldByName("TEXTO_COMPROVANTE")->SetAsString(t);
      rec->FieldByName("PREENCHER")->SetAsInteger(titulo && !sicoob ? 1 : 0);
      if (!sicoob) rec->FieldByName("IND_CENTENA")->SetAsString("0");
    });
    r->SetOnNextRecord([](pl::TFilerFile*, TRecord*, bool& mais) { mais = false; });
    return r;
  };
  auto fixo = [](std::function<std::string()> f) {
    return [f](std::string& t) {
      t = f();
      return true;
    };
  };

  linha(c, "TituloComprovante", true, true, fixo([] { return std::string("DEMONSTRATIVO DE PAGAMENTO"); }));
  linha(c, "TituloEmpresa", true, false, fixo([&] { return pl::UpperCase(dados.NomeEmpresa); }));
  linha(c, "CNPJEmpresa", true, false, fixo([&] { return pl::FormatarInscrFederal(1, dados.InscrFederal); }));
  linha(c, "TituloFuncionario", true, false, fixo([] { return std::string("DADOS DO FUNCIONARIO"); }));
  linha(c, "MatriculaFuncionario", true, false, fixo([&] {
          const TRegE& e = x.Payee();
          return pl::UpperCase(pl::FormatFloat("0000", e.Codigo) + " - " + e.Nome);
        }));
  linha(c, "CPF_RG_Funcionario", true, false, fixo([&] {
          const TRegE& e = x.Payee();
          return "CPF: " + pl::FormatarInscrFederal(0, std::to_string(e.CpfFunc)) + " - RG: " + e.NumeroRG;
        }));
  linha(c, "CargoFuncionario", true, false,
        fixo([&] { return "CARGO: " + pl::UpperCase(pl::ExcluiAcentosFuncao(x.Payee().DescrCargo)); }));
  TRecord* colunas = linha(c, "HeaderEventos", false, true, fixo([&] {
                             return x.Texto5(Valor::T("CODIGO"), Valor{}, Valor::T("DESCRICAO"),
                                             Valor::T("REF"), Valor::T("VALOR"));
                           }));
  TRecord* ev = linha(colunas, "Tipo2", false, false, [&](std::string& t) {
    if (x.posEv >= x.eventos.size()) return false;  // a payee without event lines
    const TRegEv& e = dados.GetRegEv(x.eventos[x.posEv]);
    t = x.Texto5(Valor::I(e.CodigoEvento), Valor::I(e.TipoEvento), Valor::T(e.DescrEvento),
                 Valor::R(e.ReferEvento), Valor::R(e.ValorEvento));
    return true;
  });
  ev->SetOnNextRecord([&](pl::TFilerFile*, TRecord*, bool& mais) {
    ++x.posEv;
    mais = x.posEv < x.eventos.size();
  });
  TRecord* rodape = linha(
      c, "HeaderFooter", false, true,
      fixo([&] { return x.Texto3(Valor::T("VENCIMENTOS"), Valor::T("DESCONTOS"), Valor::T("LIQUIDO")); }));
  linha(rodape, "FooterComprovante", false, false, fixo([&] {
          return x.Texto3(Valor::R(x.ValorDoEvento(5021)), Valor::R(x.ValorDoEvento(5023)),
                          Valor::R(x.ValorDoEvento(5020)));
        }));

  // File trailer.
  TRecord* z = h->GetRecords().CreateRecord("Tipo9");
  z->CreateFieldToString("PREENCHER", 38, '9');
  z->CreateFieldToNumeric("QTD_COMPROV", 11);
  if (sicoob) {
    z->CreateFieldToString("RESERVADO", 51);
  } else {
    z->CreateFieldToString("RESERVADO", 50);
    z->CreateFieldToNumeric("IND_INTERNO", 1);
  }
  z->SetOnNeedData([&](pl::TFilerFile*, TRecord* r, bool&) {
    x.linha = r->GetName();
    r->FieldByName("PREENCHER")->SetAsString("9");
    r->FieldByName("QTD_COMPROV")->SetAsInteger(dados.TotalRegE());
    if (!sicoob) r->FieldByName("IND_INTERNO")->SetAsInteger(0);
  });
  z->SetOnNextRecord(nao);

  ExecutarGeradorLeiaute(g, "Bradesco 100");
  return caminho;
}

void ExecutarHolerite100(TmoxOExportBase& exp, THolerite100 variante) {
  exp.GetGerarSalario().GerarEventos = true;
  std::unique_ptr<TArqSal> dados = exp.GetGerarSalario().GerarDados();
  if (!dados || dados->TotalRegE() <= 0) {
    exp.GetGerenteAviso().AddAviso("Não há dados a exportar.");
    return;
  }
  try {
    const std::string caminho = GravarHolerite100(exp, *dados, variante);
    exp.GetGerenteAviso().AddConfirmacao("Arquivo gerado com sucesso: " + caminho);
  } catch (const pl::EAbort&) {
    throw;  // a stop asked for: not a failure of the file
  } catch (const std::exception& e) {
    exp.GetGerenteAviso().AddErro(std::string("Houve problemas na geração do arquivo: ") + e.what());
  }
}

void TmoxOExportBradesco100::Executar() {
  TmoxOExportBase::Executar();
  ExecutarHolerite100(*this, THolerite100::Bradesco);
}
