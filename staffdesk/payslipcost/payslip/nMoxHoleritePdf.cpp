#include "staffdesk/payslipcost/payslip/nMoxHoleritePdf.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DocumentoPdf.h"
#include "platform/screens/Painel.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/payslipcost/payslip/nMoxDPHoleriteRel.h"

namespace {

using pl::TnAlinhamentoPdf;
using pl::TnColunaPdf;
using pl::TnDocumentoPdf;
using pl::TnFontePdf;

constexpr TnAlinhamentoPdf kEsq = TnAlinhamentoPdf::Esquerda;
constexpr TnAlinhamentoPdf kDir = TnAlinhamentoPdf::Direita;
constexpr TnAlinhamentoPdf kCentro = TnAlinhamentoPdf::Centro;

const char* const kCabecalho[] = {
    "CODIGOPERCALCULO", "CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "NUMEROFOLHA", "NUMEROCOPIA",
    "NOMEEMPRESA", "INSCRFEDERAL", "NOMEESTAB", "NOMEFUNC", "CBO", "DESCRCARGO", "DATAADM", "COMPET",
    "DESCRTIPOCALC", "CLASSIFORGAN", "DESCRORGAN", "DESCRTIPOLOGRAD", "ENDERECOESTAB", "NUMENDERESTAB",
    "COMPLENDERESTAB", "BAIRROENDERESTAB", "CEPENDERESTAB", "NOMEMUNIC", "SIGLAESTADO", "DATAPGTO"};
const char* const kLinha[] = {"CODIGOPERCALCULO", "CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR",
                              "NUMEROFOLHA",      "CODIGOEVENTO",  "DESCREVENTO", "REFEREVENTO",
                              "ValorProvento",    "ValorDesconto"};
const char* const kTotal[] = {"CODIGOPERCALCULO", "CODIGOEMPRESA",   "CODIGOESTAB", "CODIGOFUNCCONTR",
                              "NUMEROFOLHA",      "TOTALPROVENTOS",  "TOTALDESCONTOS", "MENSAGEM",
                              "SALARIOBASE",      "SALCONTINSS",     "BASECALCULOFGTS", "FGTSMES",
                              "BASECALCULOIRRF",  "FAIXA",           "DEP", "TOTALLIQUIDO"};

struct TLinha {
  std::string Codigo, Descricao, Referencia, Provento, Desconto;
};

struct TTotal {
  std::string Proventos, Descontos, Liquido, SalarioBase, SalContINSS, BaseFGTS, FGTSMes, BaseIRRF, RotuloIRRF,
      Faixa, Dep;
  std::vector<std::string> Mensagem;
  bool Continua = false;
};

struct TFolha {
  std::string Empresa, Inscricao, Estab, Endereco, Cidade, Func, Codigo, CBO, Cargo, Admissao, Organograma,
      Competencia, TipoCalculo, Pagamento, Folha, Via, Anterior;
  const std::vector<TLinha>* Linhas = nullptr;
  const std::vector<TLinha>* Proventos = nullptr;
  const std::vector<TLinha>* Descontos = nullptr;
  const TTotal* Total = nullptr;
};

std::string Chave(const pl::TnClientDataSet& ds) {
  std::string k;
  for (const char* c : {"CODIGOPERCALCULO", "CODIGOEMPRESA", "CODIGOESTAB", "CODIGOFUNCCONTR", "NUMEROFOLHA"})
    k += ds.FieldByName(c)->AsString() + "|";
  return k;
}

std::string Texto(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f ? pl::Trim(f->AsString()) : std::string();
}

std::string Valor(const pl::TField& f) { return f.IsNull() ? std::string() : pl::FormatarValorPdf(f.AsFloat()); }

// A money text of the totals ("2350,5") in the printed form; any other
// text ("Vide Vlr. Aula") as it stands.
std::string ValorTexto(const std::string& s) {
  const std::string t = pl::Trim(s);
  if (t.empty()) return t;
  const double nada = -9.87654321e300;
  const double v = pl::StrToFloatDef(t, nada);
  return v == nada ? t : pl::FormatarValorPdf(v);
}

std::string Inscricao(const std::string& s) {
  const std::string d = pl::LimparStrToInteger(s);
  if (d.size() == 14) return "CNPJ: " + pl::FormatarInscrFederal(1, d);
  if (d.size() == 11) return "CPF: " + pl::FormatarInscrFederal(0, d);
  return d.empty() ? std::string() : "Inscrição: " + s;
}

std::string Juntar(std::initializer_list<std::string> partes, const char* sep) {
  std::string r;
  for (const std::string& p : partes)
    if (!p.empty()) r += (r.empty() ? "" : sep) + p;
  return r;
}

std::vector<std::string> Mensagem(const std::string& m) {
  std::vector<std::string> r;
  std::string l;
  for (char c : m + "\n") {
    if (c == '\r' || c == '\n') {
      if (!pl::Trim(l).empty()) r.push_back(pl::Trim(l));
      l.clear();
    } else {
      l += c;
    }
  }
  return r;
}

// The sheets of the datasets, in the header dataset's order.
class TDados {
 public:
  explicit TDados(const pl::TnDadosRelatorio& d, bool duasColunas) {
    const pl::TnClientDataSet& cab = d.DataSetExigido("cdsPrincipal");
    const pl::TnClientDataSet& ev = d.DataSetExigido("cdsEvento");
    const pl::TnClientDataSet& tot = d.DataSetExigido("cdsTotais");
    for (const char* c : kCabecalho) pl::CampoExigido(d, "cdsPrincipal", cab, c);
    for (const char* c : kLinha) pl::CampoExigido(d, "cdsEvento", ev, c);
    for (const char* c : kTotal) pl::CampoExigido(d, "cdsTotais", tot, c);
    Linhas(ev, linhas_);
    if (duasColunas) {
      const pl::TnClientDataSet* p = d.DataSet("cdsProventos");
      const pl::TnClientDataSet* q = d.DataSet("cdsDescontos");
      if (p && q && (!p->IsEmpty() || !q->IsEmpty())) {
        for (const char* c : kLinha) pl::CampoExigido(d, "cdsProventos", *p, c);
        for (const char* c : kLinha) pl::CampoExigido(d, "cdsDescontos", *q, c);
        Linhas(*p, proventos_);
        Linhas(*q, descontos_);
      } else {
        // The columns apart from the lines, by the side of their value.
        for (const auto& [k, v] : linhas_)
          for (const TLinha& l : v) (l.Desconto.empty() ? proventos_ : descontos_)[k].push_back(l);
      }
    }
    auto t = pl::CloneCDS(const_cast<pl::TnClientDataSet&>(tot), true);
    for (t->First(); !t->Eof(); t->Next()) {
      TTotal& r = totais_[Chave(*t)];
      r.Proventos = Valor(*t->FieldByName("TOTALPROVENTOS"));
      r.Descontos = Valor(*t->FieldByName("TOTALDESCONTOS"));
      const std::string msg = t->FieldByName("MENSAGEM")->AsString();
      r.Continua = pl::Trim(msg) == "Continua...";
      r.Mensagem = Mensagem(msg);
      r.Liquido = ValorTexto(t->FieldByName("TOTALLIQUIDO")->AsString());
      r.SalarioBase = ValorTexto(t->FieldByName("SALARIOBASE")->AsString());
      r.SalContINSS = ValorTexto(t->FieldByName("SALCONTINSS")->AsString());
      r.BaseFGTS = ValorTexto(t->FieldByName("BASECALCULOFGTS")->AsString());
      r.FGTSMes = ValorTexto(t->FieldByName("FGTSMES")->AsString());
      r.BaseIRRF = ValorTexto(t->FieldByName("BASECALCULOIRRF")->AsString());
      r.RotuloIRRF = Texto(*t, "LABELBASEIRRF");
      if (r.RotuloIRRF.empty()) r.RotuloIRRF = "Base Cálculo IRRF";
      r.Faixa = Texto(*t, "FAIXA");
      r.Dep = Texto(*t, "DEP");
    }
    auto c = pl::CloneCDS(const_cast<pl::TnClientDataSet&>(cab), true);
    for (c->First(); !c->Eof(); c->Next()) folhas_.push_back(Folha(*c));
  }
  const std::vector<TFolha>& Folhas() const { return folhas_; }

 private:
  static void Linhas(const pl::TnClientDataSet& ds, std::map<std::string, std::vector<TLinha>>& m) {
    auto e = pl::CloneCDS(const_cast<pl::TnClientDataSet&>(ds), true);
    for (e->First(); !e->Eof(); e->Next()) {
      TLinha l;
      l.Codigo = Texto(*e, "CODIGOEVENTO");
      l.Descricao = Texto(*e, "DESCREVENTO");
      l.Referencia = Texto(*e, "REFEREVENTO");
      l.Provento = Valor(*e->FieldByName("ValorProvento"));
      l.Desconto = Valor(*e->FieldByName("ValorDesconto"));
      m[Chave(*e)].push_back(std::move(l));
    }
  }
  TFolha Folha(const pl::TnClientDataSet& c) {
    TFolha f;
    f.Empresa = Juntar({Texto(c, "CODIGOEMPRESA"), Texto(c, "NOMEEMPRESA")}, " - ");
    f.Inscricao = Inscricao(Texto(c, "INSCRFEDERAL"));
    f.Estab = Juntar({Texto(c, "CODIGOESTAB"), Texto(c, "NOMEESTAB")}, " - ");
    const std::string numero = Texto(c, "NUMENDERESTAB");
    f.Endereco = Juntar({Juntar({Texto(c, "DESCRTIPOLOGRAD"), Texto(c, "ENDERECOESTAB")}, " "),
                         numero == "0" ? std::string() : numero, Texto(c, "COMPLENDERESTAB"),
                         Texto(c, "BAIRROENDERESTAB")},
                        ", ");
    const std::string cep = Texto(c, "CEPENDERESTAB");
    f.Cidade = Juntar({Juntar({Texto(c, "NOMEMUNIC"), Texto(c, "SIGLAESTADO")}, "/"),
                       cep.empty() ? std::string() : "CEP " + cep},
                      " - ");
    f.Func = Texto(c, "NOMEFUNC");
    f.Codigo = Texto(c, "CODIGOFUNCCONTR");
    f.CBO = Texto(c, "CBO");
    f.Cargo = Texto(c, "DESCRCARGO");
    f.Admissao = pl::FormatarDataPdf(c.FieldByName("DATAADM")->AsDateTime());
    f.Organograma = Juntar({Texto(c, "CLASSIFORGAN"), Texto(c, "DESCRORGAN")}, " - ");
    f.Competencia = pl::FormatarCompetenciaPdf(c.FieldByName("COMPET")->AsDateTime());
    f.TipoCalculo = Texto(c, "DESCRTIPOCALC");
    f.Pagamento = pl::FormatarDataPdf(c.FieldByName("DATAPGTO")->AsDateTime());
    f.Folha = Texto(c, "NUMEROFOLHA");
    const int via = c.FieldByName("NUMEROCOPIA")->AsInteger();
    if (via >= 2) f.Via = pl::IntToStr(via) + "ª via";
    f.Anterior = Juntar({Texto(c, "CODIGOULTIMOFUNC"), Texto(c, "NOMEULTIMOFUNC")}, " - ");
    const std::string k = Chave(c);
    static const std::vector<TLinha> vazio;
    static const TTotal semTotal;
    auto achar = [&](const std::map<std::string, std::vector<TLinha>>& m) {
      const auto it = m.find(k);
      return it == m.end() ? &vazio : &it->second;
    };
    f.Linhas = achar(linhas_);
    f.Proventos = achar(proventos_);
    f.Descontos = achar(descontos_);
    const auto t = totais_.find(k);
    f.Total = t == totais_.end() ? &semTotal : &t->second;
    return f;
  }

  std::map<std::string, std::vector<TLinha>> linhas_, proventos_, descontos_;
  std::map<std::string, TTotal> totais_;
  std::vector<TFolha> folhas_;
};

// The form's look: boxes and captions (none on pre-printed paper), bold
// captions, the line height and the employee of the sheet before.
struct TEstilo {
  bool Caixas = true;
  bool NegritoTitulos = false;
  float Fonte = 7.5f;
  float AlturaLinha = 10.5f;
  bool Anterior = false;
};

class TDesenho {
 public:
  TDesenho(TnDocumentoPdf& doc, const TEstilo& e) : doc_(doc), e_(e) {}

  // One payslip sheet in the box from (x, y), `w` wide; returns its height.
  float Folha(const TFolha& f, float x, float y, float w, bool duasColunas) {
    const float y0 = y;
    const TnFontePdf valor{e_.Fonte, false}, destaque{e_.Fonte + 1.5f, true};
    // Employer and title.
    const float hCab = 44;
    Caixa(x, y, w, hCab);
    // The right side first: the left one takes the room it leaves on each
    // line, a long employer's name in a smaller font rather than cut.
    const std::string direita[] = {e_.Caixas ? "Demonstrativo de Pagamento de Salário" : "",
                                   Juntar({f.TipoCalculo, Rotulo("Competência: ") + f.Competencia}, " - "),
                                   Juntar({Rotulo("Folha ") + f.Folha, f.Via}, " - "),
                                   f.Pagamento.empty() ? std::string() : Rotulo("Pagamento: ") + f.Pagamento};
    const std::string esquerda[] = {f.Empresa, Juntar({f.Inscricao, f.Estab}, "   "), f.Endereco, f.Cidade};
    const TnFontePdf fontes[] = {destaque, valor, {e_.Fonte - 0.5f}, {e_.Fonte - 0.5f}};
    const float linhas[] = {11, 21, 30, 39};
    for (int i = 0; i < 4; ++i) {
      const float yl = y + linhas[i];
      float resto = w - 8;
      if (!direita[i].empty()) {
        doc_.Texto(x + w - 4, yl, direita[i], fontes[i == 0 ? 0 : 1], kDir);
        resto -= doc_.LarguraTexto(direita[i], fontes[i == 0 ? 0 : 1]) + 12;
      }
      TnFontePdf fonte = fontes[i];
      while (fonte.Tamanho > 5 && doc_.LarguraTexto(esquerda[i], fonte) > resto) fonte.Tamanho -= 0.25f;
      doc_.Texto(x + 4, yl, esquerda[i], fonte, kEsq, resto);
    }
    y += hCab;
    // Employee.
    const float hFunc = 22;
    Caixa(x, y, w, hFunc);
    const float cols[] = {0, 0.09f, 0.47f, 0.57f, 0.82f, 1};
    const char* titulos[] = {"Código", "Nome do Empregado", "CBO", "Cargo", "Admissão"};
    const std::string valores[] = {f.Codigo, f.Func, f.CBO, f.Cargo, f.Admissao};
    for (int i = 0; i < 5; ++i) {
      const float cx = x + w * cols[i] + 3, cw = w * (cols[i + 1] - cols[i]) - 6;
      Titulo(cx, y + 7, titulos[i], cw);
      NaColuna(cx, y, cw, valores[i], valor);
    }
    y += hFunc;
    if (!f.Organograma.empty() || (e_.Anterior && !f.Anterior.empty())) {
      doc_.Texto(x + 4, y + 9, Juntar({f.Organograma.empty() ? std::string() : Rotulo("Organograma: ") + f.Organograma,
                                       e_.Anterior && !f.Anterior.empty() ? Rotulo("Anterior: ") + f.Anterior
                                                                          : std::string()},
                                      "   "),
                 {e_.Fonte - 0.5f}, kEsq, w - 8);
      y += 12;
    }
    // Lines.
    y = duasColunas ? Colunas(f, x, y, w) : Linhas(*f.Linhas, x, y, w, true);
    // Totals and net pay.
    const TTotal& t = *f.Total;
    const float hTot = 26;
    Caixa(x, y, w, hTot);
    const float xv = x + w * 0.58f, lv = w * 0.21f;
    // The earnings' total ends clear of the deductions' caption beside it.
    const float folga = 12;
    Titulo(xv, y + 8, "Total de Vencimentos", lv - folga);
    doc_.Texto(xv, y + 8, t.Proventos, valor, kDir, lv - folga);
    Titulo(xv + lv, y + 8, "Total de Descontos", lv - 4);
    doc_.Texto(xv + lv, y + 8, t.Descontos, valor, kDir, lv - 4);
    if (t.Continua) {
      doc_.Texto(x + w - 4, y + 21, "Continua...", {e_.Fonte, true}, kDir);
    } else {
      Titulo(xv, y + 21, "Valor Líquido", lv - 4);
      doc_.Texto(xv + lv, y + 21, t.Liquido, {e_.Fonte + 1.5f, true}, kDir, lv - 4);
    }
    // Message and bank line, beside the totals.
    float ym = y + 8;
    for (const std::string& m : t.Mensagem) {
      if (m == "Continua...") continue;
      if (ym > y + hTot + 8) break;
      doc_.Texto(x + 4, ym, m, {e_.Fonte - 0.5f}, kEsq, w * 0.55f);
      ym += 8.5f;
    }
    y += hTot;
    // Bases of the month.
    const float hBase = 20;
    Caixa(x, y, w, hBase);
    const char* rotulos[] = {"Salário Base", "Sal. Contr. INSS", "Base Cálc. FGTS", "FGTS do Mês", nullptr,
                             "Faixa IRRF", "Dep. IRRF"};
    const std::string bases[] = {t.SalarioBase, t.SalContINSS, t.BaseFGTS, t.FGTSMes, t.BaseIRRF, t.Faixa, t.Dep};
    const float lb = w / 7;
    for (int i = 0; i < 7; ++i) {
      const float bx = x + lb * i + 3;
      Titulo(bx, y + 7, rotulos[i] ? rotulos[i] : t.RotuloIRRF.c_str(), lb - 6);
      doc_.Texto(bx, y + 16, bases[i], valor, kDir, lb - 6);
    }
    y += hBase;
    return y - y0;
  }

 private:
  std::string Rotulo(const char* r) const { return e_.Caixas ? std::string(r) : std::string(); }
  // A value of the employee's box (baseline y + 17) in its column, `cw`
  // wide: whole in the form's font, else in a smaller one, else on two
  // lines; what still does not fit ends with an ellipsis, never cut without
  // a mark nor running into the next column.
  void NaColuna(float cx, float y, float cw, const std::string& texto, const TnFontePdf& fonte) {
    TnFontePdf f = fonte;
    const float minimo = std::min(fonte.Tamanho, 6.0f);
    while (f.Tamanho > minimo && doc_.LarguraTexto(texto, f) > cw) f.Tamanho -= 0.25f;
    if (doc_.LarguraTexto(texto, f) <= cw) {
      doc_.Texto(cx, y + 17, texto, f, kEsq, cw);
      return;
    }
    // As many words as fit on the first line, the others on the second.
    std::string primeira, segunda;
    std::size_t i = 0;
    while (i < texto.size()) {
      std::size_t fim = texto.find(' ', i);
      if (fim == std::string::npos) fim = texto.size();
      const std::string palavra = texto.substr(i, fim - i);
      const std::string junto = primeira.empty() ? palavra : primeira + " " + palavra;
      if (!segunda.empty() || (!primeira.empty() && doc_.LarguraTexto(junto, f) > cw))
        segunda += (segunda.empty() ? "" : " ") + palavra;
      else
        primeira = junto;
      i = fim + 1;
    }
    if (doc_.LarguraTexto(primeira, f) > cw) {
      // One word wider than the column: one line, shortened.
      doc_.Texto(cx, y + 17, Encurtar(texto, cw, f), f, kEsq, cw);
      return;
    }
    doc_.Texto(cx, y + 13.5f, primeira, f, kEsq, cw);
    doc_.Texto(cx, y + 20, Encurtar(segunda, cw, f), f, kEsq, cw);
  }
  // The text, or its start and an ellipsis in `cw`.
  std::string Encurtar(std::string t, float cw, const TnFontePdf& f) const {
    if (doc_.LarguraTexto(t, f) <= cw) return t;
    const std::string reticencias = "\u2026";
    while (!t.empty() && doc_.LarguraTexto(t + reticencias, f) > cw) {
      // one character (all the bytes of its UTF-8 form)
      while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
      if (!t.empty()) t.pop_back();
    }
    return pl::TrimRight(t) + reticencias;
  }

  void Caixa(float x, float y, float w, float h) {
    if (e_.Caixas) doc_.Retangulo(x, y, w, h, 0.6f);
  }
  void Titulo(float x, float y, const std::string& t, float largura) {
    if (e_.Caixas) doc_.Texto(x, y, t, {e_.Fonte - 2, e_.NegritoTitulos}, kEsq, largura);
  }

  std::vector<TnColunaPdf> ColunasLinhas(float w, bool ambas) const {
    if (ambas)
      return {{"Cód.", w * 0.08f, kEsq},
              {"Descrição", w * 0.44f, kEsq},
              {"Referência", w * 0.12f, kDir},
              {"Vencimentos", w * 0.18f, kDir},
              {"Descontos", w * 0.18f, kDir}};
    return {{"Cód.", w * 0.14f, kEsq}, {"Descrição", w * 0.50f, kEsq}, {"Ref.", w * 0.14f, kDir},
            {"Valor", w * 0.22f, kDir}};
  }

  float Linhas(const std::vector<TLinha>& linhas, float x, float y, float w, bool ambas, bool provento = true,
               std::size_t minimo = 0) {
    const std::vector<TnColunaPdf> colunas = ColunasLinhas(w, ambas);
    const float inicio = y;
    if (e_.Caixas) y = doc_.TitulosTabela(x, y, colunas, {e_.Fonte - 0.5f, true});
    else y += e_.Fonte + 5;
    for (const TLinha& l : linhas) {
      std::vector<std::string> c = {l.Codigo, l.Descricao, l.Referencia};
      if (ambas) {
        c.push_back(l.Provento);
        c.push_back(l.Desconto);
      } else {
        c.push_back(provento ? l.Provento : l.Desconto);
      }
      doc_.LinhaTabela(x, y + (e_.AlturaLinha - e_.Fonte - 3) / 2, colunas, c, {e_.Fonte, false});
      y += e_.AlturaLinha;
    }
    // Both columns of the two-column form as tall as the longer.
    if (linhas.size() < minimo) y += e_.AlturaLinha * static_cast<float>(minimo - linhas.size());
    y += 2;
    if (e_.Caixas) {
      doc_.Retangulo(x, inicio, w, y - inicio, 0.6f);
      float cx = x;
      for (std::size_t i = 0; i + 1 < colunas.size(); ++i) {
        cx += colunas[i].Largura;
        doc_.Linha(cx, inicio, cx, y, 0.3f);
      }
    }
    return y;
  }

  float Colunas(const TFolha& f, float x, float y, float w) {
    doc_.Texto(x + 4, y + 8, Rotulo("Vencimentos"), {e_.Fonte, true});
    doc_.Texto(x + w / 2 + 4, y + 8, Rotulo("Descontos"), {e_.Fonte, true});
    y += 10;
    const std::size_t n = std::max(f.Proventos->size(), f.Descontos->size());
    const float a = Linhas(*f.Proventos, x, y, w / 2, false, true, n);
    const float b = Linhas(*f.Descontos, x + w / 2, y, w / 2, false, false, n);
    return std::max(a, b);
  }

  TnDocumentoPdf& doc_;
  TEstilo e_;
};

}  // namespace

bool FormaHoleriteDoRelatorio(const pl::TnDadosRelatorio& d, TnFormaHolerite& forma) {
  const std::string n = pl::UpperCase(d.Nome);
  if (n == "NMOXRRENVELPGTOGRAFICO" || n == "NMOXRRHOLERITEGRAFICO") forma = TnFormaHolerite::Grafico;
  else if (n == "NMOXRRENVELPGTOGRAFICONEGRITO") forma = TnFormaHolerite::GraficoNegrito;
  else if (n == "NMOXRRENVELPGTOGRAFICONEGRITO2COL") forma = TnFormaHolerite::DuasColunas;
  else if (n == "NMOXRRENVELPGTOCONTINUO") forma = TnFormaHolerite::Continuo;
  else if (n == "NMOXRRENVELPGTOCONTINUO001") forma = TnFormaHolerite::Continuo001;
  else if (n == "NMOXRRENVELPGTOPREIMP") forma = TnFormaHolerite::PreImpresso;
  else if (n == "NMOXRRHOLERITE") {
    const int modelo = pl::StrToIntDef(pl::Trim(d.Parametro("pModeloLayout")), 0);
    if (modelo == 3) forma = TnFormaHolerite::DuasColunas;
    else if (modelo == 1 || modelo == 2) forma = TnFormaHolerite::Continuo;
    else if (pl::Trim(d.Parametro("pImprimirNegrito")) == "1") forma = TnFormaHolerite::GraficoNegrito;
    else forma = TnFormaHolerite::Grafico;
  } else {
    return false;
  }
  return true;
}

void ImprimirHolerites(pl::TnDocumentoPdf& doc, const pl::TnDadosRelatorio& dados, TnFormaHolerite forma) {
  const bool duasColunas = forma == TnFormaHolerite::DuasColunas;
  const TDados d(dados, duasColunas);
  if (d.Folhas().empty())
    throw pl::EnRelatorioVazio("Relatório " + dados.Nome +
                               ": nenhum holerite a imprimir para os parâmetros informados.");
  TEstilo e;
  e.NegritoTitulos = forma == TnFormaHolerite::GraficoNegrito || forma == TnFormaHolerite::DuasColunas;
  constexpr float m = 28;
  switch (forma) {
    case TnFormaHolerite::Grafico:
    case TnFormaHolerite::GraficoNegrito: {
      TDesenho desenho(doc, e);
      for (const TFolha& f : d.Folhas()) {
        doc.NovaPagina();
        const float w = doc.Largura() - 2 * m;
        const float h = desenho.Folha(f, m, m, w, false);
        // The receipt the employee signs.
        float y = m + h + 16;
        doc.Texto(m, y, "Declaro ter recebido a importância líquida discriminada neste recibo.", {7});
        y += 22;
        doc.Linha(m, y, m + 120, y, 0.4f);
        doc.Linha(m + 160, y, m + w, y, 0.4f);
        doc.Texto(m, y + 8, "Data", {6});
        doc.Texto(m + 160, y + 8, "Assinatura do empregado", {6});
      }
      break;
    }
    case TnFormaHolerite::DuasColunas: {
      // Two payslips a page, one in each half, a cut line between them.
      e.AlturaLinha = 9.5f;
      e.Fonte = 7;
      TDesenho desenho(doc, e);
      const std::vector<TFolha>& fs = d.Folhas();
      for (std::size_t i = 0; i < fs.size(); ++i) {
        const bool segunda = i % 2 == 1;
        if (!segunda) doc.NovaPagina();
        const float meio = doc.Altura() / 2;
        if (segunda) {
          for (float x = m; x < doc.Largura() - m; x += 8) doc.Linha(x, meio, x + 4, meio, 0.3f);
        }
        desenho.Folha(fs[i], m, segunda ? meio + 16 : m - 8, doc.Largura() - 2 * m, true);
      }
      break;
    }
    case TnFormaHolerite::Continuo:
    case TnFormaHolerite::Continuo001: {
      // The continuous form: 9.5 × 6.5 inches, 25 lines a sheet.
      e.AlturaLinha = 8.5f;
      e.Fonte = 7;
      e.Anterior = forma == TnFormaHolerite::Continuo001;
      TDesenho desenho(doc, e);
      for (const TFolha& f : d.Folhas()) {
        doc.NovaPagina(684, 468);
        desenho.Folha(f, 18, 14, doc.Largura() - 36, false);
      }
      break;
    }
    case TnFormaHolerite::PreImpresso: {
      // The values alone, where the printed paper has its boxes.
      e.Caixas = false;
      TDesenho desenho(doc, e);
      for (const TFolha& f : d.Folhas()) {
        doc.NovaPagina();
        desenho.Folha(f, m, m, doc.Largura() - 2 * m, false);
      }
      break;
    }
  }
}

namespace {

// A payslip report run by name with the screen's parameters alone (the
// report step of an automated run): the payslip screen builds the datasets
// with those parameters, the form of the name decides the layout.
void ImprimirHoleritesPelaTela(pl::TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d, TnFormaHolerite forma) {
  const bool envelopadora = forma == TnFormaHolerite::Continuo || forma == TnFormaHolerite::Continuo001;
  pl::TnComponent* dm = pl::CriarDMNovo(envelopadora ? "TnMoxDPHoleriteRelEnvelopadora" : "TnMoxDPHoleriteRelGrafico");
  struct TLiberar {
    pl::TnComponent* dm;
    ~TLiberar() { pl::DestruirDMDefinitivo(dm); }
  } liberar{dm};
  auto* tela = dynamic_cast<TnMoxDPHoleriteRelBase*>(dm);
  if (tela == nullptr) throw pl::Exception("Relatório " + d.Nome + ": a tela dos holerites não está disponível.");
  // An empty value of the list leaves the panel's default.
  for (const auto& [n, v] : d.Parametros)
    if (!pl::Trim(v).empty() && tela->npqDovodOroza->ParamExists(n)) tela->SetControlValues(n, v);
  tela->SetControlValues("pModeloLayout", forma == TnFormaHolerite::DuasColunas ? "3" : envelopadora ? "1" : "0");
  if (forma == TnFormaHolerite::GraficoNegrito || forma == TnFormaHolerite::DuasColunas)
    tela->SetControlValues("pImprimirNegrito", "1");
  // The screen hands its datasets to no one here: they are printed below.
  struct TSemSaida : pl::IReportSink {
    void Relatorio(std::string_view, const std::vector<std::pair<std::string, std::string>>&,
                   const std::vector<std::pair<std::string, const pl::TnClientDataSet*>>&) override {}
  } semSaida;
  pl::IReportSink* antes = &pl::ReportSink();
  pl::SetReportSink(&semSaida);
  try {
    tela->Executar();
  } catch (...) {
    pl::SetReportSink(antes);
    throw;
  }
  pl::SetReportSink(antes);
  pl::TnDadosRelatorio dados = d;
  dados.DataSets = {{"cdsPrincipal", &tela->cdsPrincipal},
                    {"cdsEvento", &tela->cdsEvento},
                    {"cdsTotais", &tela->cdsTotais},
                    {"cdsProventos", &tela->cdsProventos},
                    {"cdsDescontos", &tela->cdsDescontos}};
  ImprimirHolerites(doc, dados, forma);
}

// The payslip reports' forms, registered while the module is loaded.
struct TRegistroFormas {
  static constexpr const char* kNomes[] = {"nmoxRRHolerite",
                                           "nmoxRREnvelPgtoGrafico",
                                           "nmoxRREnvelPgtoGraficoNegrito",
                                           "nmoxRREnvelPgtoGraficoNegrito2Col",
                                           "nmoxRREnvelPgtoContinuo",
                                           "nmoxRREnvelPgtoContinuo001",
                                           "nmoxRREnvelPgtoPreImp",
                                           "nmoxRRHoleriteGrafico"};
  TRegistroFormas() {
    for (const char* n : kNomes)
      pl::RegistrarFormularioRelatorio(n, [](pl::TnDocumentoPdf& doc, const pl::TnDadosRelatorio& d) {
        TnFormaHolerite forma = TnFormaHolerite::Grafico;
        FormaHoleriteDoRelatorio(d, forma);
        if (d.DataSet("cdsPrincipal") == nullptr)
          ImprimirHoleritesPelaTela(doc, d, forma);
        else
          ImprimirHolerites(doc, d, forma);
      });
  }
  ~TRegistroFormas() {
    for (const char* n : kNomes) pl::RemoverFormularioRelatorio(n);
  }
} registro;

}  // namespace
