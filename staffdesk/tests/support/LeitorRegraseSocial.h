#pragma once
// eSocial as it judges what it receives, for the tests: the files of an
// export read in transaction order (the code in each file's name), each
// checked against the official schema of its event, then against what the
// events received before it left: the rules of the layouts' annotations
// (REGRA_ENVIO_PROC_FECHAMENTO: no periodic event, nor its exclusion, nor a
// termination with pay, of a closed period; the S-1299 validation: evtRemun
// and evtPgtos "S" exactly when a remuneration or a payment of the period
// is held), an S-1200 only of registrations an admission (S-2200) holds, an
// S-1210 only of demonstratives an S-1200 or S-2299 holds, an exclusion
// (S-3000) or a rectification only of the receipt in force of its event
// and worker, and no event leaving behind one that names what it took away
// (a payment of a demonstrative, a remuneration of a registration). Each
// event received gets a receipt of its own, which the test records as the
// manual validation does.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "staffdesk/tests/support/ValidarRetornoLoteeSocial.h"

namespace teste_regras_esocial {

namespace fs = std::filesystem;

// An event eSocial took, with the receipt it gave.
struct TRecebido {
  std::int64_t Transacao = 0;
  std::string Evento, Recibo, Arquivo;
};

class TeSocialSimulado {
 public:
  // The files of the folder (every company's), in transaction order. The
  // events refused are in Recusas ("file: reason") and take no receipt.
  std::vector<TRecebido> Receber(const fs::path& pasta) {
    std::vector<std::pair<std::int64_t, fs::path>> arquivos;
    if (fs::exists(pasta))
      for (const auto& e : fs::recursive_directory_iterator(pasta)) {
        const std::string nome = e.path().filename().string();
        if (!e.is_regular_file() || nome.size() < 30 || nome.find("_Envio.xml") == std::string::npos)
          continue;
        // "S-1200_0001_000000000123_Envio.xml"
        arquivos.emplace_back(std::stoll(nome.substr(12, 12)), e.path());
      }
    std::sort(arquivos.begin(), arquivos.end());
    std::vector<TRecebido> r;
    for (const auto& [codigo, caminho] : arquivos) {
      const std::string xml = pl::LerArquivo(caminho.string());
      arquivo_ = caminho.filename().string();
      pugi::xml_document doc;
      if (!doc.load_string(xml.c_str())) {
        Recusar("XML mal formado");
        continue;
      }
      const pugi::xml_node ev = doc.child("eSocial").find_child(
          [](const pugi::xml_node& x) { return x.type() == pugi::node_element; });
      const std::string erros = teste_retorno_esocial::ValidarContraXSD(
          teste_retorno_esocial::ComAssinatura(xml),
          std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd/v_S_01_03_00/" + ev.name() + ".xsd");
      if (!erros.empty()) {
        Recusar("fora do esquema oficial: " + erros);
        continue;
      }
      const std::string recibo = Julgar(ev);
      if (recibo.empty()) continue;
      r.push_back({codigo, Tipo(ev.name()), recibo, arquivo_});
    }
    return r;
  }

  std::vector<std::string> Recusas;

  // What eSocial holds, for the tests to read.
  // The demonstratives (ideDmDev) of the worker's S-1200 in force of the
  // period ("2025-06", or the year for the annual one); none when absent.
  std::set<std::string> Demonstrativos(const std::string& cpf, const std::string& perApur) const {
    auto it = remuneracoes_.find(cpf + "|" + perApur);
    return it == remuneracoes_.end() ? std::set<std::string>{} : it->second.Dms;
  }
  // The net the worker's S-1210 in force of the month pays, in cents (-1: none).
  long long Pago(const std::string& cpf, const std::string& perApur) const {
    auto it = pagamentos_.find(cpf + "|" + perApur);
    return it == pagamentos_.end() ? -1 : it->second.Liquido;
  }
  // The demonstratives the worker's S-1210 in force of the month pays.
  std::set<std::string> DemonstrativosPagos(const std::string& cpf, const std::string& perApur) const {
    auto it = pagamentos_.find(cpf + "|" + perApur);
    return it == pagamentos_.end() ? std::set<std::string>{} : it->second.Dms;
  }
  bool TemAdmissao(const std::string& matricula) const { return vinculos_.count(matricula) > 0; }
  bool Fechado(const std::string& perApur) const { return fechados_.count(perApur) > 0; }
  // The periods closed now ("2025-12", "anual 2025"), each with what its
  // closing in force declares (the infoFech indicators, "evtRemun=N ...").
  const std::map<std::string, std::string>& Fechamentos() const { return fechamentos_; }
  // Every remuneration, payment and termination in force ("S-1210 cpf|perApur",
  // "S-2299 matrícula" ...) with what it declares: the event as received
  // without its Id, indRetif and nrRecibo (what one generation of the same
  // payroll writes, however many rectifications led to it).
  std::map<std::string, std::string> EmVigor() const {
    std::map<std::string, std::string> r;
    for (const auto* grupo : {&remuneracoes_, &pagamentos_, &desligamentos_})
      for (const auto& [chave, e] : *grupo) r[e.Tipo + " " + chave] = e.Conteudo;
    return r;
  }

 private:
  struct TEvento {
    std::string Tipo, Chave, Recibo, Cpf, Periodo;  // Periodo: the closing's key it belongs to ("" none)
    std::string Conteudo;                           // the event without Id, indRetif, nrRecibo
    std::set<std::string> Dms, Matriculas;          // declared payslips; registrations named
    std::vector<std::pair<std::string, std::string>> Pagos;  // paid (perRef or "deslig", ideDmDev)
    long long Liquido = 0;
  };

  static TEvento Novo(const std::string& tipo, const std::string& chave, const std::string& cpf,
                      const std::string& periodo) {
    TEvento e;
    e.Tipo = tipo;
    e.Chave = chave;
    e.Cpf = cpf;
    e.Periodo = periodo;
    return e;
  }
  static std::string Tipo(const std::string& elemento) {
    static const std::map<std::string, std::string> t = {
        {"evtInfoEmpregador", "S-1000"}, {"evtTabEstab", "S-1005"},   {"evtTabRubrica", "S-1010"},
        {"evtTabLotacao", "S-1020"},     {"evtRemun", "S-1200"},      {"evtPgtos", "S-1210"},
        {"evtReabreEvPer", "S-1298"},    {"evtFechaEvPer", "S-1299"}, {"evtAdmissao", "S-2200"},
        {"evtAfastTemp", "S-2230"},      {"evtDeslig", "S-2299"},     {"evtExclusao", "S-3000"}};
    auto it = t.find(elemento);
    return it == t.end() ? elemento : it->second;
  }
  static std::string Texto(const pugi::xml_node& n, const char* caminho) {
    return n.first_element_by_path(caminho).child_value();
  }
  static long long Centavos(const std::string& v) { return v.empty() ? 0 : std::llround(std::stod(v) * 100); }
  template <class F>
  static void Cada(const pugi::xml_node& n, const char* nome, F&& f) {
    for (pugi::xpath_node x : n.select_nodes((std::string(".//*[local-name()='") + nome + "']").c_str()))
      f(x.node());
  }

  void Recusar(const std::string& motivo) { Recusas.push_back(arquivo_ + ": " + motivo); }
  std::string NovoRecibo() {
    const std::string n = std::to_string(++recibos_);
    return "1.1." + std::string(19 - n.size(), '0') + n;
  }
  bool Fechou(const std::string& periodo, const std::string& quem) {
    if (periodo.empty() || !fechados_.count(periodo)) return false;
    Recusar(quem + " de um período fechado (" + periodo +
            "): REGRA_ENVIO_PROC_FECHAMENTO (reabra com o S-1298 antes)");
    return true;
  }
  // The payments in force that name a demonstrative of `dms` (of perRef, or
  // of a termination).
  std::string QuemPaga(const std::string& cpf, const std::string& perRef, const std::set<std::string>& dms,
                       const std::string& exceto) const {
    for (const auto& [chave, p] : pagamentos_) {
      if (p.Cpf != cpf || p.Recibo == exceto) continue;
      for (const auto& [ref, dm] : p.Pagos)
        if (ref == perRef && dms.count(dm)) return "S-1210 " + chave + " paga " + dm;
    }
    return {};
  }

  // A worker's event of a key: new (indRetif 1) refused when one is held,
  // a rectification only of the receipt in force. Empty when refused.
  bool Suceder(std::map<std::string, TEvento>& onde, const pugi::xml_node& ev, const std::string& chave) {
    const std::string ind = Texto(ev, "ideEvento/indRetif");
    auto it = onde.find(chave);
    if (ind == "2") {
      const std::string nr = Texto(ev, "ideEvento/nrRecibo");
      if (it == onde.end() || it->second.Recibo != nr) {
        Recusar("retificação do recibo " + nr + ", que não é o recibo em vigor de " + chave);
        return false;
      }
    } else if (it != onde.end()) {
      Recusar("evento já recebido para " + chave + " (recibo " + it->second.Recibo + "): retifique-o");
      return false;
    }
    return true;
  }

  // The event as received without what tells two sendings of it apart.
  static std::string Conteudo(const pugi::xml_node& ev) {
    pugi::xml_document copia;
    pugi::xml_node n = copia.append_copy(ev);
    n.remove_attribute("Id");
    pugi::xml_node ide = n.child("ideEvento");
    ide.remove_child("indRetif");
    ide.remove_child("nrRecibo");
    std::ostringstream o;
    n.print(o, "", pugi::format_raw);
    return o.str();
  }

  std::string Julgar(const pugi::xml_node& ev) {
    conteudo_ = Conteudo(ev);
    const std::string tipo = Tipo(ev.name());
    if (tipo == "S-1000" || tipo == "S-1005" || tipo == "S-1010" || tipo == "S-1020") return NovoRecibo();
    if (tipo == "S-2200") {
      const std::string m = Texto(ev, "vinculo/matricula");
      TEvento e = Novo(tipo, m, Texto(ev, "trabalhador/cpfTrab"), "");
      if (!Suceder(vinculos_, ev, m)) return {};
      return Guardar(vinculos_, std::move(e));
    }
    if (tipo == "S-1200") {
      const std::string cpf = Texto(ev, "ideTrabalhador/cpfTrab");
      const std::string per = Texto(ev, "ideEvento/perApur");
      const std::string periodo = (Texto(ev, "ideEvento/indApuracao") == "2" ? "anual " : "") + per;
      if (Fechou(periodo, "S-1200")) return {};
      TEvento e = Novo(tipo, cpf + "|" + per, cpf, periodo);
      Cada(ev, "dmDev", [&](const pugi::xml_node& d) { e.Dms.insert(d.child_value("ideDmDev")); });
      bool ok = true;
      Cada(ev, "matricula", [&](const pugi::xml_node& m) {
        e.Matriculas.insert(m.child_value());
        if (!vinculos_.count(m.child_value())) {
          Recusar("matrícula " + std::string(m.child_value()) + " sem admissão (S-2200) recebida");
          ok = false;
        }
      });
      if (!ok || !Suceder(remuneracoes_, ev, e.Chave)) return {};
      // a rectification that takes away a demonstrative a payment in force names
      if (auto it = remuneracoes_.find(e.Chave); it != remuneracoes_.end()) {
        std::set<std::string> tirados;
        for (const std::string& d : it->second.Dms)
          if (!e.Dms.count(d)) tirados.insert(d);
        if (const std::string q = QuemPaga(cpf, per, tirados, ""); !q.empty()) {
          Recusar("a retificação tira um demonstrativo que um pagamento em vigor nomeia (" + q + ")");
          return {};
        }
      }
      return Guardar(remuneracoes_, std::move(e));
    }
    if (tipo == "S-1210") {
      const std::string cpf = Texto(ev, "ideBenef/cpfBenef");
      const std::string per = Texto(ev, "ideEvento/perApur");
      if (Fechou(per, "S-1210")) return {};
      TEvento e = Novo(tipo, cpf + "|" + per, cpf, per);
      bool ok = true;
      Cada(ev, "infoPgto", [&](const pugi::xml_node& p) {
        const std::string tp = p.child_value("tpPgto"), dm = p.child_value("ideDmDev");
        const std::string ref = p.child_value("perRef");
        if (std::string(p.child_value("dtPgto")).substr(0, 7) != per) {
          Recusar("pagamento de " + std::string(p.child_value("dtPgto")) + " fora do mês " + per);
          ok = false;
        }
        bool declarado = false;
        if (tp == "2" || tp == "3") {
          for (const auto& [k, d] : desligamentos_)
            declarado = declarado || (d.Cpf == cpf && d.Dms.count(dm));
          e.Pagos.emplace_back("deslig", dm);
        } else {
          auto it = remuneracoes_.find(cpf + "|" + ref);
          declarado = it != remuneracoes_.end() && it->second.Dms.count(dm);
          e.Pagos.emplace_back(ref, dm);
        }
        if (!declarado) {
          Recusar("pagamento do demonstrativo " + dm + " (tpPgto " + tp + ", perRef " + ref +
                  ") que nenhum evento recebido do CPF " + cpf + " declara");
          ok = false;
        }
        e.Liquido += Centavos(p.child_value("vrLiq"));
      });
      for (const auto& [ref, dm] : e.Pagos) e.Dms.insert(dm);
      if (!ok || !Suceder(pagamentos_, ev, e.Chave)) return {};
      return Guardar(pagamentos_, std::move(e));
    }
    if (tipo == "S-2299") {
      const std::string cpf = Texto(ev, "ideVinculo/cpfTrab"), m = Texto(ev, "ideVinculo/matricula");
      const bool verbas = !ev.first_element_by_path("infoDeslig/verbasResc").empty();
      const std::string periodo = verbas ? Texto(ev, "infoDeslig/dtDeslig").substr(0, 7) : "";
      if (Fechou(periodo, "S-2299 com verbasResc")) return {};
      if (!vinculos_.count(m)) {
        Recusar("desligamento da matrícula " + m + " sem admissão (S-2200) recebida");
        return {};
      }
      TEvento e = Novo(tipo, m, cpf, periodo);
      e.Matriculas.insert(m);
      Cada(ev, "dmDev", [&](const pugi::xml_node& d) { e.Dms.insert(d.child_value("ideDmDev")); });
      if (!Suceder(desligamentos_, ev, m)) return {};
      return Guardar(desligamentos_, std::move(e));
    }
    if (tipo == "S-1299" || tipo == "S-1298") {
      const std::string per = Texto(ev, "ideEvento/perApur");
      const bool anual = Texto(ev, "ideEvento/indApuracao") == "2";
      const std::string periodo = (anual ? "anual " : "") + per;
      if (tipo == "S-1298") {
        fechamentos_.erase(periodo);
        if (!fechados_.erase(periodo)) {
          Recusar("reabertura de um período que não está fechado (" + periodo + ")");
          return {};
        }
        return NovoRecibo();
      }
      if (fechados_.count(periodo)) {
        Recusar("período " + periodo + " já fechado");
        return {};
      }
      bool remun = false, pgtos = false;
      for (const auto& [k, r] : remuneracoes_) remun = remun || r.Periodo == periodo;
      for (const auto& [k, d] : desligamentos_)
        remun = remun || (!anual && !d.Periodo.empty() && d.Periodo == per);
      for (const auto& [k, p] : pagamentos_) pgtos = pgtos || (!anual && p.Periodo == per);
      const std::string lidoRemun = Texto(ev, "infoFech/evtRemun"),
                        lidoPgtos = Texto(ev, "infoFech/evtPgtos");
      if (lidoRemun != (remun ? "S" : "N")) {
        Recusar("evtRemun " + lidoRemun + " no período " + periodo +
                ": se for igual a [S], deve existir evento de remuneração para o período de apuração; caso "
                "contrário, não deve existir");
        return {};
      }
      if (!anual && lidoPgtos != (pgtos ? "S" : "N")) {
        Recusar("evtPgtos " + lidoPgtos + " no período " + periodo +
                ": se for igual a [S], deve existir o evento S-1210 para o período de apuração; caso "
                "contrário, não deve existir");
        return {};
      }
      fechados_.insert(periodo);
      std::string indicadores;
      for (const pugi::xml_node& i : ev.child("infoFech").children())
        if (i.type() == pugi::node_element)
          indicadores += (indicadores.empty() ? "" : " ") + std::string(i.name()) + "=" + i.child_value();
      fechamentos_[periodo] = indicadores;
      return NovoRecibo();
    }
    if (tipo == "S-3000") {
      const pugi::xml_node info = ev.child("infoExclusao");
      const std::string alvo = info.child_value("tpEvento"), nr = info.child_value("nrRecEvt");
      auto it = porRecibo_.find(nr);
      if (it == porRecibo_.end() || it->second.first->find(it->second.second) == it->second.first->end() ||
          it->second.first->at(it->second.second).Recibo != nr ||
          it->second.first->at(it->second.second).Tipo != alvo) {
        Recusar("exclusão do recibo " + nr + " (" + alvo + "), que não é um recibo em vigor desse evento");
        return {};
      }
      auto& onde = *it->second.first;
      const TEvento& e = onde.at(it->second.second);
      if (std::string(info.child("ideTrabalhador").child_value("cpfTrab")) != e.Cpf) {
        Recusar("exclusão do recibo " + nr + " com outro CPF");
        return {};
      }
      if (Fechou(e.Periodo, "S-3000 de " + alvo)) return {};
      std::string resta;
      if (alvo == "S-1200") {
        const std::string per = e.Chave.substr(e.Chave.find('|') + 1);
        resta = QuemPaga(e.Cpf, per, e.Dms, "");
      } else if (alvo == "S-2299") {
        resta = QuemPaga(e.Cpf, "deslig", e.Dms, "");
      } else if (alvo == "S-2200") {
        for (const auto* grupo : {&remuneracoes_, &desligamentos_})
          for (const auto& [k, x] : *grupo)
            if (x.Matriculas.count(e.Chave)) resta = x.Tipo + " " + k + " nomeia a matrícula";
      }
      if (!resta.empty()) {
        Recusar("exclusão do " + alvo + " (recibo " + nr + ") que um evento em vigor ainda referencia (" +
                resta + ")");
        return {};
      }
      onde.erase(it->second.second);
      porRecibo_.erase(it);
      return NovoRecibo();
    }
    // other events of a bond: its admission first
    std::string m;
    Cada(ev, "matricula", [&](const pugi::xml_node& x) { m = x.child_value(); });
    if (!m.empty() && !vinculos_.count(m)) {
      Recusar(tipo + " da matrícula " + m + " sem admissão (S-2200) recebida");
      return {};
    }
    return NovoRecibo();
  }

  std::string Guardar(std::map<std::string, TEvento>& onde, TEvento e) {
    e.Recibo = NovoRecibo();
    e.Conteudo = conteudo_;
    if (auto it = onde.find(e.Chave); it != onde.end()) porRecibo_.erase(it->second.Recibo);
    porRecibo_[e.Recibo] = {&onde, e.Chave};
    const std::string r = e.Recibo;
    onde[e.Chave] = std::move(e);
    return r;
  }

  std::string arquivo_, conteudo_;
  int recibos_ = 0;
  std::map<std::string, TEvento> vinculos_, remuneracoes_, pagamentos_, desligamentos_;
  std::map<std::string, std::pair<std::map<std::string, TEvento>*, std::string>> porRecibo_;
  std::set<std::string> fechados_;
  std::map<std::string, std::string> fechamentos_;
};

}  // namespace teste_regras_esocial
