#pragma once
// A reader of the exported eSocial events that applies, in the order they
// are sent, the reception rules these cases meet, as eSocial would, and
// knows nothing of the writers: it reads the XML alone (pugixml). Each
// accepted event gets a receipt (what the clerk records as processed) and
// changes the reader's state; a refused one is kept with its reason.
//
// Rules (eSocial's names where it has one):
// - REGRA_EXISTE_INFO_EMPREGADOR: every event after the employer's S-1000;
//   a second inclusion of the employer is a duplicate.
// - Tables (S-1005, S-1010, S-1020): an inclusion whose validity overlaps one
//   of the same key is refused; an alteration names a validity of its key
//   (its novaValidade, when given, becomes that validity's period).
// - REGRA_TABRUBRICA_VALIDA: every codRubr of the company's table an
//   S-1200 or S-2299/S-2399 names is declared (S-1010) for its period.
// - REGRA_ENVIO_PROC_FECHAMENTO: a remuneration (S-1200, and an S-2299 or
//   S-2399 with verbasResc, of its month) or payment (S-1210) of a period
//   closed by an S-1299 is refused; an S-1298 reopens only a closed period,
//   an S-1299 closes only an open one.
// - The S-1299 flags: evtRemun S exactly when a remuneration event of the
//   period is in force, evtPgtos S exactly when an S-1210 is.
// - A rectification (indRetif 2) names the receipt of the event of its key
//   in force; an original (indRetif 1) of a key in force is a duplicate.
// - An S-1210 pays only demonstratives (ideDmDev of perRef) an S-1200 or
//   S-2299 of the same worker declares. eSocial takes partial payments of
//   one demonstrative in several S-1210; Pago gives what the ones in force
//   pay of it, for the cases to compare with the payroll.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "staffdesk/tests/support/ValidarRetornoLoteeSocial.h"

namespace teste_recepcao {

// The text of the first descendant element `nome` ("" when none).
inline std::string Texto(const pugi::xml_node& no, const char* nome) {
  const pugi::xml_node n = no.find_node([nome](const pugi::xml_node& x) {
    return x.type() == pugi::node_element && std::string(x.name()) == nome;
  });
  return n ? n.child_value() : "";
}
inline std::vector<pugi::xml_node> Todos(const pugi::xml_node& no, const char* nome) {
  std::vector<pugi::xml_node> r;
  for (const pugi::xpath_node& x :
       no.select_nodes((".//*[local-name()='" + std::string(nome) + "']").c_str()))
    r.push_back(x.node());
  return r;
}

class TRecepcao {
 public:
  // One event as exported; "" when accepted (its receipt in `recibo`), else
  // the reason it was refused.
  std::string Receber(const std::string& xml, std::string* recibo = nullptr) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) return Recusar("XML mal formado");
    pugi::xml_node ev;
    for (pugi::xml_node n : doc.child("eSocial").children())
      if (n.type() == pugi::node_element && std::string(n.name()) != "Signature") ev = n;
    const std::string nome = ev.name();
    const std::string r = Aplicar(nome, ev);
    if (!r.empty()) return Recusar(nome + ": " + r);
    const std::string numero = std::to_string(++recibos_);
    const std::string n = "1.1." + std::string(19 - numero.size(), '0') + numero;
    if (recibo) *recibo = n;
    Registrar(nome, ev, n);
    return "";
  }
  const std::vector<std::string>& Recusas() const { return recusas_; }
  // What the S-1210 in force pay of a worker's demonstrative (vrLiq summed).
  double Pago(const std::string& cpf, const std::string& perRef, const std::string& ideDmDev) const {
    double r = 0;
    for (const auto& [k, v] : vigentes_)
      if (v.Cpf == cpf)
        if (auto it = v.Pagos.find({perRef, ideDmDev}); it != v.Pagos.end()) r += it->second;
    return r;
  }
  // Every file of an export folder, by transaction code (its name:
  // EVENTO_EEEE_NNNNNNNNNNNN_Envio.xml), each checked against the official
  // schema first: (transaction code, refusal or "", receipt).
  struct TArquivo {
    std::string Transacao, Evento, Recusa, Recibo;
  };
  std::vector<TArquivo> ReceberPasta(const std::filesystem::path& pasta) {
    std::vector<std::filesystem::path> arquivos;
    if (std::filesystem::exists(pasta))
      for (const auto& e : std::filesystem::recursive_directory_iterator(pasta))
        if (e.is_regular_file() && e.path().filename().string().find("_Envio.xml") != std::string::npos)
          arquivos.push_back(e.path());
    auto codigo = [](const std::filesystem::path& p) {
      const std::string n = p.filename().string();
      const std::size_t fim = n.rfind("_Envio.xml"), ini = n.rfind('_', fim - 1);
      return n.substr(ini + 1, fim - ini - 1);
    };
    std::sort(arquivos.begin(), arquivos.end(),
              [&](const auto& a, const auto& b) { return codigo(a) < codigo(b); });
    std::vector<TArquivo> r;
    const std::string xsd = std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/";
    for (const auto& a : arquivos) {
      const std::string xml = pl::LerArquivo(a.string());
      pugi::xml_document doc;
      doc.load_string(xml.c_str());
      std::string elemento;
      for (pugi::xml_node n : doc.child("eSocial").children())
        if (n.type() == pugi::node_element) elemento = n.name();
      const std::string erros = teste_retorno_esocial::ValidarContraXSD(
          teste_retorno_esocial::ComAssinatura(xml), xsd + elemento + ".xsd");
      TArquivo f{codigo(a), elemento, {}, {}};
      f.Recusa =
          erros.empty() ? Receber(xml, &f.Recibo) : Recusar(elemento + ": fora do esquema oficial: " + erros);
      r.push_back(f);
    }
    return r;
  }

 private:
  struct TValidade {
    std::string Ini, Fim;  // "yyyy-mm"; Fim "" open
  };
  static bool Sobrepoe(const TValidade& a, const TValidade& b) {
    const std::string fa = a.Fim.empty() ? "9999-99" : a.Fim, fb = b.Fim.empty() ? "9999-99" : b.Fim;
    return a.Ini <= fb && b.Ini <= fa;
  }
  static bool Cobre(const TValidade& v, const std::string& mes) {
    return v.Ini <= mes && (v.Fim.empty() || mes <= v.Fim);
  }
  // An event in force of a key: its receipt and what it declares.
  struct TEmVigor {
    std::string Recibo;
    std::set<std::string> Demonstrativos;                         // S-1200/S-2299: ideDmDev
    std::map<std::pair<std::string, std::string>, double> Pagos;  // S-1210: (perRef, ideDmDev) -> vrLiq
    std::string Periodo;                                          // the period it is of ("yyyy-mm|ind")
    std::string Cpf;
  };

  std::string Recusar(const std::string& r) {
    recusas_.push_back(r);
    return r;
  }
  static std::string Mes(const std::string& data) { return data.substr(0, 7); }

  // The period of a remuneration or payment ("" when it is of none).
  std::string PeriodoDe(const std::string& nome, const pugi::xml_node& ev) const {
    if (nome == "evtRemun" || nome == "evtPgtos" || nome == "evtFechaEvPer" || nome == "evtReabreEvPer") {
      const std::string ind = Texto(ev.child("ideEvento"), "indApuracao");
      return Texto(ev.child("ideEvento"), "perApur") + "|" + (ind.empty() ? "1" : ind);
    }
    if ((nome == "evtDeslig" || nome == "evtTSVTermino") && !Todos(ev, "verbasResc").empty()) {
      const std::string d = Texto(ev, nome == "evtDeslig" ? "dtDeslig" : "dtTerm");
      return Mes(d) + "|1";
    }
    return "";
  }
  static std::string Chave(const std::string& nome, const pugi::xml_node& ev) {
    if (nome == "evtRemun")
      return nome + "|" + Texto(ev, "cpfTrab") + "|" + Texto(ev.child("ideEvento"), "perApur") + "|" +
             Texto(ev.child("ideEvento"), "indApuracao");
    if (nome == "evtPgtos")
      return nome + "|" + Texto(ev, "cpfBenef") + "|" + Texto(ev.child("ideEvento"), "perApur");
    if (nome == "evtDeslig" || nome == "evtAdmissao" || nome == "evtTSVTermino")
      return nome + "|" + Texto(ev, "cpfTrab") + "|" + Texto(ev, "matricula");
    return "";
  }
  bool TemRemuneracao(const std::string& periodo) const {
    for (const auto& [k, v] : vigentes_)
      if (v.Periodo == periodo && (k.rfind("evtRemun|", 0) == 0 || k.rfind("evtDeslig|", 0) == 0 ||
                                   k.rfind("evtTSVTermino|", 0) == 0))
        return true;
    return false;
  }
  bool TemPagamento(const std::string& periodo) const {
    for (const auto& [k, v] : vigentes_)
      if (v.Periodo == periodo && k.rfind("evtPgtos|", 0) == 0) return true;
    return false;
  }

  std::string Aplicar(const std::string& nome, const pugi::xml_node& ev) {
    if (nome == "evtInfoEmpregador") {
      if (empregador_ && ev.child("infoEmpregador").child("inclusao")) return "empregador já incluído";
      return "";
    }
    if (!empregador_) return "REGRA_EXISTE_INFO_EMPREGADOR: sem S-1000 do empregador";
    if (nome == "evtTabRubrica" || nome == "evtTabEstab" || nome == "evtTabLotacao")
      return Tabela(nome, ev, false);
    const std::string periodo = PeriodoDe(nome, ev);
    if (nome == "evtReabreEvPer")
      return fechados_.count(periodo) ? "" : "período " + periodo + " não está fechado";
    if (nome == "evtFechaEvPer") {
      if (fechados_.count(periodo)) return "período " + periodo + " já fechado";
      const pugi::xml_node info = ev.child("infoFech");
      if ((std::string(info.child_value("evtRemun")) == "S") != TemRemuneracao(periodo))
        return "evtRemun " + std::string(info.child_value("evtRemun")) + " em " + periodo;
      if (info.child("evtPgtos") &&
          (std::string(info.child_value("evtPgtos")) == "S") != TemPagamento(periodo))
        return "evtPgtos " + std::string(info.child_value("evtPgtos")) + " em " + periodo;
      return "";
    }
    if (!periodo.empty() && fechados_.count(periodo))
      return "REGRA_ENVIO_PROC_FECHAMENTO: período " + periodo + " fechado";
    // the rubrics it names, declared for its period
    std::string mes = periodo.substr(0, periodo.find('|'));
    if (mes.size() == 4) mes += "-12";
    if (nome == "evtRemun" || nome == "evtDeslig" || nome == "evtTSVTermino") {
      if (mes.empty()) mes = Mes(Texto(ev, "dtDeslig"));
      for (const pugi::xml_node& c : Todos(ev, "codRubr")) {
        const std::string chave =
            std::string(c.child_value()) + "|" + c.next_sibling("ideTabRubr").child_value();
        bool ok = false;
        for (const TValidade& v : rubricas_[chave]) ok = ok || Cobre(v, mes);
        if (!ok) return "REGRA_TABRUBRICA_VALIDA: rubrica " + chave + " sem S-1010 válido em " + mes;
      }
    }
    // succession of the key
    const std::string chave = Chave(nome, ev);
    if (!chave.empty()) {
      const std::string indRetif = Texto(ev.child("ideEvento"), "indRetif");
      auto it = vigentes_.find(chave);
      if (indRetif == "2") {
        if (it == vigentes_.end() || it->second.Recibo != Texto(ev.child("ideEvento"), "nrRecibo"))
          return "retificação de um recibo que não é o do evento em vigor (" + chave + ")";
      } else if (it != vigentes_.end()) {
        return "evento já existente (duplicidade): " + chave;
      }
    }
    if (nome == "evtPgtos") {
      const std::string cpf = Texto(ev, "cpfBenef");
      for (const pugi::xml_node& p : Todos(ev, "infoPgto")) {
        const std::string perRef = p.child_value("perRef"), dm = p.child_value("ideDmDev");
        bool declarado = false;
        for (const auto& [k, v] : vigentes_)
          if (v.Cpf == cpf && v.Demonstrativos.count(dm) &&
              ((k.rfind("evtRemun|", 0) == 0 && k.find("|" + perRef + "|") != std::string::npos) ||
               k.rfind("evtDeslig|", 0) == 0))
            declarado = true;
        if (!declarado)
          return "pagamento do demonstrativo " + dm + " de " + perRef + " que nenhuma remuneração declara";
      }
    }
    return "";
  }

  // A table event: the operation over the validities of its key.
  std::string Tabela(const std::string& nome, const pugi::xml_node& ev, bool registrar) {
    const char* ide = nome == "evtTabRubrica" ? "ideRubrica"
                      : nome == "evtTabEstab" ? "ideEstab"
                                              : "ideLotacao";
    pugi::xml_node info = ev.first_element_by_path(nome == "evtTabRubrica" ? "infoRubrica"
                                                   : nome == "evtTabEstab" ? "infoEstab"
                                                                           : "infoLotacao");
    pugi::xml_node op;
    for (pugi::xml_node n : info.children())
      if (n.type() == pugi::node_element) op = n;
    const pugi::xml_node id = op.child(ide);
    std::string chave = nome + "|";
    for (pugi::xml_node n : id.children())
      if (std::string(n.name()) != "iniValid" && std::string(n.name()) != "fimValid")
        chave += std::string(n.child_value()) + "|";
    const TValidade v{id.child_value("iniValid"), id.child_value("fimValid")};
    std::vector<TValidade>& lista = tabelas_[chave];
    const std::string operacao = op.name();
    if (operacao == "inclusao") {
      for (const TValidade& o : lista)
        if (Sobrepoe(o, v)) return "inclusão sobreposta à validade " + o.Ini + "/" + o.Fim + " de " + chave;
      if (registrar) lista.push_back(v);
    } else {
      auto it = std::find_if(lista.begin(), lista.end(),
                             [&](const TValidade& o) { return o.Ini == v.Ini && o.Fim == v.Fim; });
      if (it == lista.end()) return operacao + " de uma validade que não existe (" + v.Ini + ") de " + chave;
      if (registrar) {
        if (operacao == "exclusao") {
          lista.erase(it);
        } else if (const pugi::xml_node nova = op.child("novaValidade")) {
          const TValidade n{nova.child_value("iniValid"), nova.child_value("fimValid")};
          for (const TValidade& o : lista)
            if (&o != &*it && Sobrepoe(o, n)) return "nova validade sobreposta";
          *it = n;
        }
      }
    }
    if (registrar && nome == "evtTabRubrica") {
      const std::string k = std::string(id.child_value("codRubr")) + "|" + id.child_value("ideTabRubr");
      rubricas_[k] = lista;
    }
    return "";
  }

  void Registrar(const std::string& nome, const pugi::xml_node& ev, const std::string& recibo) {
    if (nome == "evtInfoEmpregador") {
      empregador_ = true;
      return;
    }
    if (nome == "evtTabRubrica" || nome == "evtTabEstab" || nome == "evtTabLotacao") {
      Tabela(nome, ev, true);
      return;
    }
    // an exclusion takes away the event of the receipt it names
    if (nome == "evtExclusao") {
      const std::string nr = Texto(ev.child("infoExclusao"), "nrRecEvt");
      for (auto it = vigentes_.begin(); it != vigentes_.end(); ++it)
        if (it->second.Recibo == nr) {
          vigentes_.erase(it);
          break;
        }
      return;
    }
    const std::string periodo = PeriodoDe(nome, ev);
    if (nome == "evtReabreEvPer") fechados_.erase(periodo);
    if (nome == "evtFechaEvPer") fechados_.insert(periodo);
    const std::string chave = Chave(nome, ev);
    if (chave.empty()) return;
    TEmVigor e;
    e.Recibo = recibo;
    e.Periodo = periodo;
    e.Cpf = nome == "evtPgtos" ? Texto(ev, "cpfBenef") : Texto(ev, "cpfTrab");
    for (const pugi::xml_node& d : Todos(ev, "dmDev")) e.Demonstrativos.insert(d.child_value("ideDmDev"));
    for (const pugi::xml_node& p : Todos(ev, "infoPgto"))
      e.Pagos[{p.child_value("perRef"), p.child_value("ideDmDev")}] += std::atof(p.child_value("vrLiq"));
    vigentes_[chave] = e;
  }

  bool empregador_ = false;
  long long recibos_ = 0;
  std::set<std::string> fechados_;
  std::map<std::string, std::vector<TValidade>> tabelas_;
  std::map<std::string, std::vector<TValidade>> rubricas_;  // "codRubr|ideTabRubr"
  std::map<std::string, TEmVigor> vigentes_;
  std::vector<std::string> recusas_;
};

}  // namespace teste_recepcao
