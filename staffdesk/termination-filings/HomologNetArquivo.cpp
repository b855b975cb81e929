#include "staffdesk/termination-filings/HomologNetArquivo.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/files/XmlDocument.h"

namespace staffdesk {

namespace {

// Adds the element of a field when its value is not null.
void Campo(pl::TnXMLNode pai, const TnRegistroHN& r, std::string_view numero) {
  const TnCampoHN& c = CampoHN(numero);
  if (auto t = FormatarCampoHN(c, ValorHN(r, numero))) pai.AddChild(c.Elemento, *t);
}

void Campos(pl::TnXMLNode pai, const TnRegistroHN& r, std::initializer_list<std::string_view> numeros) {
  for (std::string_view n : numeros) Campo(pai, r, n);
}

void Endereco(pl::TnXMLNode pai, const TnRegistroHN& r, int primeiro) {
  pl::TnXMLNode e = pai.AddChild("Endereco");
  for (int i = primeiro; i < primeiro + 7; ++i) Campo(e, r, std::to_string(i));
}

void Contrato(pl::TnXMLNode contratos, const TnEmpregadoHN& emp) {
  pl::TnXMLNode c = contratos.AddChild("Contrato");
  Campos(c, emp.Empregado, {"31", "32", "33", "34"});
  Campos(c, emp.Contrato,
         {"35", "36", "37", "381", "39", "40", "41", "42", "431", "4311", "432", "44", "45", "46", "47", "48",
          "49", "382"});
  if (!emp.Ferias.empty()) {
    pl::TnXMLNode f = c.AddChild("Ferias");
    for (const TnRegistroHN& p : emp.Ferias)
      Campos(f.AddChild("PeriodoAquisitivo"), p, {"50", "51", "52", "53"});
  }
  if (!emp.Decimos.empty() || !emp.Faltas13.empty()) {
    pl::TnXMLNode d = c.AddChild("DecimosTerceiros");
    for (const TnRegistroHN& r : emp.Decimos) Campos(d.AddChild("DecimoTerceiro"), r, {"54", "55", "56"});
    if (!emp.Faltas13.empty()) {
      pl::TnXMLNode fi = d.AddChild("DecimoTerceiro").AddChild("FaltasInjustificadas");
      for (const TnRegistroHN& r : emp.Faltas13) Campos(fi.AddChild("FaltaInjustificada"), r, {"57", "58"});
    }
  }
  if (!emp.Movimentos.empty()) {
    pl::TnXMLNode m = c.AddChild("Movimentacoes");
    for (const TnRegistroHN& r : emp.Movimentos) Campos(m.AddChild("Movimentacao"), r, {"59", "60"});
  }
  pl::TnXMLNode fin = c.AddChild("Financeiro");
  if (!emp.Salarios.empty()) {
    pl::TnXMLNode ss = fin.AddChild("Salarios");
    for (const TnSalarioHN& s : emp.Salarios) {
      pl::TnXMLNode sal = ss.AddChild("Salario");
      Campos(sal, s.Dados, {"61", "62", "63"});
      const bool horasEmMinutos = static_cast<int>(NumeroHN(s.Dados, "63")) != 3;
      if (!s.Rubricas.empty()) {
        pl::TnXMLNode rs = sal.AddChild("Rubricas");
        for (TnRegistroHN r : s.Rubricas) {
          // The hours of a salary of type other than 3 are kept in minutes.
          if (horasEmMinutos && !ValorHN(r, "70").IsClear()) r["70"] = NumeroHN(r, "70") / 60.0;
          Campos(rs.AddChild("Rubrica"), r, {"64", "65", "66", "67", "68", "69", "70"});
        }
      }
      if (!s.RubricasExternas.empty()) {
        pl::TnXMLNode rs = sal.AddChild("RubricasExternas");
        for (const TnRegistroHN& r : s.RubricasExternas)
          Campos(rs.AddChild("RubricaExterna"), r, {"72", "73", "74", "75"});
      }
    }
  }
  if (emp.Financeiro) Campos(fin, *emp.Financeiro, {"76", "71"});
  if (emp.Desconto || !emp.OutrosDescontos.empty()) {
    pl::TnXMLNode d = c.AddChild("Desconto");
    if (emp.Desconto)
      Campos(d, *emp.Desconto,
             {"77", "78", "79", "80", "81", "82", "83", "84", "88", "89", "90", "92", "91", "771", "911"});
    if (!emp.OutrosDescontos.empty()) {
      pl::TnXMLNode os = d.AddChild("Outros");
      for (const TnRegistroHN& r : emp.OutrosDescontos) Campos(os.AddChild("Outro"), r, {"85", "86", "87"});
    }
  }
}

std::string SemExtensaoNemPontos(std::string_view nome, std::string& extensao) {
  const std::size_t p = nome.rfind('.');
  extensao = p == std::string_view::npos ? "" : std::string(nome.substr(p));
  std::string base(p == std::string_view::npos ? nome : nome.substr(0, p));
  std::erase(base, '.');
  return base;
}

std::string Latin1CrLf(std::string_view utf8) {
  const std::string l = pl::Utf8ParaLatin1(utf8);
  std::string r;
  for (char c : l) {
    if (c == '\n') r += '\r';
    if (c != '\r') r += c;
  }
  return r;
}

void Gravar(const std::string& caminho, std::string_view bytes) {
  try {
    // Written under a temporary name and named only once complete.
    pl::GravarConteudoEmArquivo(caminho, bytes);
  } catch (const std::exception& e) {
    throw pl::Exception("Erro ao gravar o arquivo " + caminho + ": " + e.what());
  }
}

}  // namespace

std::string NamespaceHomologNet() {
  const std::string v = pl::Trim(pl::nConfig().GetString(kCfgNamespaceHomologNet));
  return v.empty() ? kNamespaceHomologNetPadrao : v;
}

std::string MontarXmlHomologNet(const TnGrupoHN& g, std::string_view uri) {
  pl::TnXMLDocument doc;
  pl::TnXMLNode raiz = doc.CreateDocumentElement("Empregador");
  raiz.SetAttribute("xmlns", uri);
  raiz.SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
  pl::TnXMLNode di = raiz.AddChild("DadosIniciais");
  Campos(di, g.Iniciais, {"A", "B"});
  Campos(di.AddChild("FormaCalculo"), g.Iniciais,
         {"N", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M"});
  for (const TnRegistroHN& e : g.Empregadores) Campos(raiz, e, {"1", "2", "3", "12", "13", "14", "15", "11"});
  for (const TnRegistroHN& e : g.Empregadores) Endereco(raiz, e, 4);
  for (const TnEmpregadoHN& emp : g.Empregados) {
    pl::TnXMLNode e = raiz.AddChild("Empregado");
    Campos(e, emp.Empregado, {"16", "17", "18", "19", "20"});
    Endereco(e, emp.Empregado, 21);
    Campos(e, emp.Empregado, {"28", "29", "30"});
    Contrato(e.AddChild("Contratos"), emp);
  }
  pl::TnXMLNode cs = raiz.AddChild("Codigos");
  for (const TnRegistroHN& c : g.Codigos) Campos(cs.AddChild("Codigo"), c, {"93", "94", "95"});
  return AjustarTextoHomologNet(doc.SaveToTextLatin1("  "));
}

namespace {

// Every occurrence of `de` (ASCII, any case) replaced by `por`, in one pass
// over the bytes (the text is Latin-1, not UTF-8); the text between matches
// is copied whole.
std::string TrocarAscii(const std::string& t, std::string_view de, std::string_view por) {
  if (de.empty() || t.find('\0') != std::string::npos) return t;
  const std::string alvo(de);
  std::string r;
  r.reserve(t.size());
  std::size_t copiado = 0;
  // strcasestr: the pattern begins with a blank, which the indentation
  // repeats, so a plain search would stop at every one of them.
  for (const char* achado = strcasestr(t.c_str(), alvo.c_str()); achado;
       achado = strcasestr(t.c_str() + copiado, alvo.c_str())) {
    const std::size_t i = static_cast<std::size_t>(achado - t.c_str());
    r.append(t, copiado, i - copiado);
    r += por;
    copiado = i + alvo.size();
  }
  r.append(t, copiado, std::string::npos);
  return r;
}

}  // namespace

std::string AjustarTextoHomologNet(std::string t) {
  t = TrocarAscii(t, " xmlns=\"\"", "");
  // The encoding attribute is the declaration's, on the first line.
  const std::size_t fimDeclaracao = t.rfind("<?", 0) == 0 ? t.find("?>") : std::string::npos;
  if (fimDeclaracao == std::string::npos) return t;
  t.replace(0, fimDeclaracao,
            TrocarAscii(t.substr(0, fimDeclaracao), "encoding=\"UTF-16\"", "encoding=\"ISO-8859-1\""));
  return t;
}

std::string NomeLivreHomologNet(std::string_view pasta, std::string_view nome, int& contador) {
  std::string caminho = pl::JuntarCaminho(pasta, nome);
  if (!pl::ArquivoExiste(caminho)) return caminho;
  std::string ext;
  const std::string base = SemExtensaoNemPontos(nome, ext);
  do {
    ++contador;
    caminho = pl::JuntarCaminho(pasta, base + "_" + std::to_string(contador) + ext);
  } while (pl::ArquivoExiste(caminho));
  return caminho;
}

std::string SumarioHomologNet(const std::vector<TnGrupoHN>& grupos,
                              const std::vector<std::string>& caminhos) {
  const std::string traco(77, '_');
  auto v = [](const TnRegistroHN& r, const char* n) {
    const pl::Variant x = ValorHN(r, n);
    return x.IsClear() ? std::string() : pl::VarToStr(x);
  };
  auto num = [](const TnRegistroHN& r, const char* n) { return static_cast<int>(NumeroHN(r, n)); };
  std::string s;
  std::size_t i = 0;
  for (const TnGrupoHN& g : grupos) {
    if (g.NomeArquivo.empty()) continue;
    const TnRegistroHN& ini = g.Iniciais;
    const TnRegistroHN vazio;
    const TnRegistroHN& emp = g.Empregadores.empty() ? vazio : g.Empregadores.front();
    s += "Registro: " + std::to_string(g.ID) + "\n" + traco + "\n";
    s += std::string("Tipo inscrição ..............................................: ") +
         (num(emp, "1") == 1 ? "CNPJ" : "CEI") + "\n";
    s += std::string("CNPJ/CEI ....................................................: ") + v(emp, "2") + "\n";
    s += std::string("Jornada trabalho semana cumprida Integralmente ..............: ") +
         (num(ini, "A") == 1 ? "Sim" : "Não") + "\n";
    s += std::string("Jornada trabalho sábado compensada no fastamento ............: ") +
         (num(ini, "B") == 1 ? "Sim" : "Não") + "\n";
    s += "Duração do Aviso Prévio .....................................: " + v(ini, "N") + "\n";
    s += "Forma cálculo das médias das verbas salariáis - Férias ......: " +
         std::string(num(ini, "G") == 1 ? "CLT" : "Convencionado") + "\n";
    if (num(ini, "G") == 2)
      s += "Forma de apuração da base de calculo Férias .................: " +
           std::string(num(ini, "H") == 1 ? "Últimos Meses" : "Período Aquisitivo") + "\n";
    if (num(ini, "H") == 1) {
      s += "Quantidade de meses para apuração Férias ....................: " + v(ini, "I") + "\n";
      s += "Maiores .....................................................: " + v(ini, "J") + "\n";
    }
    s += "Forma cálculo das médias das verbas salariáis - 13º salário .: " +
         std::string(num(ini, "C") == 1 ? "CLT" : "Convencionado") + "\n";
    if (num(ini, "C") == 2)
      s += "Forma de apuração da base de calculo 13º salário ............: " +
           std::string(num(ini, "D") == 1 ? "Últimos Meses" : "Ano Corrente") + "\n";
    if (num(ini, "D") == 1) {
      s += "Quantidade de meses para apuração 13º salário ...............: " + v(ini, "E") + "\n";
      s += "Maiores .....................................................: " + v(ini, "F") + "\n";
    }
    s += "Forma cálculo das médias das verbas salariáis - Aviso Prévio : " +
         std::string(num(ini, "K") == 1 ? "CLT" : "Convencionado") + "\n";
    if (num(ini, "K") == 2) {
      s += "Quantidade de meses para apuração Aviso Prévio ..............: " + v(ini, "L") + "\n";
      s += "Maiores .....................................................: " + v(ini, "M") + "\n";
    }
    s += "\nArquivo\n" + (i < caminhos.size() ? caminhos[i] : std::string()) + "\n" + traco + "\n\n";
    ++i;
  }
  return s;
}

void GerarArquivosHomologNet(const std::vector<TnGrupoHN>& grupos, std::string_view pasta,
                             std::string_view uri, int& contador,
                             const std::function<void(const std::string&)>& gerado) {
  std::vector<std::string> caminhos;
  std::string ultimo;
  for (const TnGrupoHN& g : grupos) {
    if (g.NomeArquivo.empty()) continue;
    const std::string caminho = NomeLivreHomologNet(pasta, g.NomeArquivo, contador);
    Gravar(caminho, MontarXmlHomologNet(g, uri));
    caminhos.push_back(caminho);
    ultimo = caminho.substr(caminho.find_last_of("/\\") + 1);
    if (gerado) gerado(caminho);
  }
  if (grupos.empty() || caminhos.empty()) return;
  std::string ext;
  const std::string sumario =
      pl::JuntarCaminho(pasta, "Sumario - " + SemExtensaoNemPontos(ultimo, ext) + ".txt");
  Gravar(sumario, Latin1CrLf(SumarioHomologNet(grupos, caminhos)));
  if (gerado) gerado(sumario);
}

}  // namespace staffdesk
