#include "platform/files/detail/Saida.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/files/detail/TempFile.h"
#include "platform/files/detail/Text.h"

namespace pl::files_detail {

namespace {

// ---------------------------------------------------------------- text lines

class SaidaTexto : public TGeneratorFile::Saida {
 public:
  SaidaTexto(const std::string& destino, std::string separador) : arq_(destino), sep_(std::move(separador)) {}

  void Inicio(const TRecord& rec, int) override {
    linha_.clear();  // the buffer of the last line, reused
    bool primeiro = true;
    for (const auto& c : rec.GetFields()) {
      if (!primeiro) linha_ += sep_;
      primeiro = false;
      linha_ += c->Texto();
    }
    linha_ += "\r\n";
    // Plain ASCII is the same bytes in CP1252: written without a converted copy.
    const bool ascii =
        std::all_of(linha_.begin(), linha_.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
      arq_.Escrever(linha_);
    else
      arq_.Escrever(Utf8ToCp1252(linha_));
  }
  void Concluir() override { arq_.Concluir(); }
  void Descartar() override { arq_.Descartar(); }

 private:
  ArquivoTemporario arq_;
  std::string sep_;
  std::string linha_;
};

// ---------------------------------------------------------------- XML

std::string Escapar(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

std::string NomeElemento(const std::string& nome) { return nome.empty() ? std::string("Registro") : nome; }

// Records are elements named by their names, fields elements named by theirs;
// start and end tags on lines of their own, one tab of indent per level.
class SaidaXML : public TGeneratorFile::Saida {
 public:
  explicit SaidaXML(const std::string& destino) : arq_(destino) {
    arq_.Escrever("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n");
  }

  void Inicio(const TRecord& rec, int depth) override {
    const std::string tab(static_cast<std::size_t>(depth), '\t');
    std::string s = tab + "<" + NomeElemento(rec.GetName());
    for (const auto& a : rec.GetAtributos())
      if (!a.empty()) s += " " + a;
    s += ">\r\n";
    for (const auto& c : rec.GetFields())
      s += tab + "\t<" + c->GetName() + ">" + Escapar(c->Valor()) + "</" + c->GetName() + ">\r\n";
    arq_.Escrever(s);
  }
  void Fim(const TRecord& rec, int depth) override {
    arq_.Escrever(std::string(static_cast<std::size_t>(depth), '\t') + "</" + NomeElemento(rec.GetName()) +
                  ">\r\n");
  }
  void Concluir() override { arq_.Concluir(); }
  void Descartar() override { arq_.Descartar(); }

 private:
  ArquivoTemporario arq_;
};

// ---------------------------------------------------------------- workbook

struct Celula {
  enum Tipo { Vazia, Texto, Numero } tipo = Vazia;
  std::string texto;
  double numero = 0;
  int decimais = 0;
};

struct Planilha {
  std::string nome;
  std::map<int, std::vector<Celula>> linhas;
  int proxima = 0;
};

Celula CelulaDe(const TColuna& c) {
  Celula r;
  const std::string v = c.Valor();  // raises for a value that does not fit
  if (v.empty()) return r;
  const TTipoColuna t = c.GetTipo();
  if ((t == TTipoColuna::Numerico || t == TTipoColuna::Moeda) && !c.AsVariant().IsString()) {
    r.tipo = Celula::Numero;
    double d = c.AsFloat();
    std::int64_t n = 0;
    if (ScaleRound(d, c.GetDecimals(), n)) {
      double div = 1;
      for (int k = 0; k < c.GetDecimals(); ++k) div *= 10;
      d = static_cast<double>(n) / div;
    }
    r.numero = d;
    r.decimais = c.GetDecimals();
    return r;
  }
  if (t == TTipoColuna::Numerico && v.size() <= 15) {
    // Digits set as text: a number when it keeps every digit.
    r.tipo = Celula::Numero;
    r.numero = static_cast<double>(std::stoll(v));
    return r;
  }
  r.tipo = Celula::Texto;
  r.texto = v;
  return r;
}

// One row per written line and one cell per field. Rows are kept until the
// file is concluded, so sheets can be chosen and named in any order.
class SaidaPlanilha : public TGeneratorFile::Saida {
 public:
  SaidaPlanilha(const std::string& destino, int inicial, const std::string& nome) : arq_(destino) {
    arq_.FecharStream();
    SelecionarPlanilha(inicial < 0 ? 0 : inicial);
    if (!nome.empty()) SetNomePlanilha(nome);
  }

  void SelecionarPlanilha(int index) override {
    if (index < 0) index = 0;
    while (static_cast<int>(planilhas_.size()) <= index) planilhas_.emplace_back();
    atual_ = index;
  }
  void SetNomePlanilha(const std::string& nome) override { planilhas_[atual_].nome = nome; }
  void SetLinhaPlanilha(int row) override { planilhas_[atual_].proxima = row < 0 ? 0 : row; }

  void Inicio(const TRecord& rec, int) override {
    std::vector<Celula> linha;
    for (const auto& c : rec.GetFields()) linha.push_back(CelulaDe(*c));
    Planilha& p = planilhas_[atual_];
    p.linhas[p.proxima++] = std::move(linha);
  }

  void Concluir() override {
    lxw_workbook* wb = workbook_new(arq_.Temporario().c_str());
    if (!wb) throw Exception("Não foi possível criar a planilha " + arq_.Destino());
    std::map<int, lxw_format*> formatos;
    auto formato = [&](int dec) -> lxw_format* {
      auto it = formatos.find(dec);
      if (it != formatos.end()) return it->second;
      lxw_format* f = workbook_add_format(wb);
      std::string num = dec > 0 ? "0." + std::string(static_cast<std::size_t>(dec), '0') : "0";
      format_set_num_format(f, num.c_str());
      formatos[dec] = f;
      return f;
    };
    for (std::size_t i = 0; i < planilhas_.size(); ++i) {
      const Planilha& p = planilhas_[i];
      std::string nome = p.nome.empty() ? "Planilha" + std::to_string(i + 1) : p.nome;
      lxw_worksheet* ws = workbook_add_worksheet(wb, nome.c_str());
      if (!ws) {
        workbook_close(wb);
        throw Exception("Nome de planilha inválido: " + nome);
      }
      for (const auto& [row, cells] : p.linhas) {
        for (std::size_t col = 0; col < cells.size(); ++col) {
          const Celula& c = cells[col];
          const auto r = static_cast<lxw_row_t>(row);
          const auto k = static_cast<lxw_col_t>(col);
          if (c.tipo == Celula::Texto) worksheet_write_string(ws, r, k, c.texto.c_str(), nullptr);
          else if (c.tipo == Celula::Numero) worksheet_write_number(ws, r, k, c.numero, formato(c.decimais));
        }
      }
    }
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
      throw Exception("Não foi possível gravar a planilha " + arq_.Destino() + ": " + lxw_strerror(err));
    arq_.Concluir();
  }
  void Descartar() override { arq_.Descartar(); }

 private:
  ArquivoTemporario arq_;
  std::vector<Planilha> planilhas_;
  int atual_ = 0;
};

}  // namespace

std::unique_ptr<TGeneratorFile::Saida> CriarSaidaTexto(const std::string& destino, const std::string& separador) {
  return std::make_unique<SaidaTexto>(destino, separador);
}

std::unique_ptr<TGeneratorFile::Saida> CriarSaidaXML(const std::string& destino) {
  return std::make_unique<SaidaXML>(destino);
}

std::unique_ptr<TGeneratorFile::Saida> CriarSaidaPlanilha(const std::string& destino, int planilhaInicial,
                                                          const std::string& nomePlanilha) {
  return std::make_unique<SaidaPlanilha>(destino, planilhaInicial, nomePlanilha);
}

}  // namespace pl::files_detail
