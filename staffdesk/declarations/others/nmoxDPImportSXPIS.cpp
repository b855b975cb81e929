/*
 * Imports a fixed-width file into the variable events of one company and calculation period,
 * adding up the lines that share registration, type and PIS. DoProcess clears the results, loads
 * the period's establishments into curPerCalc and goes through LoadFromFile and LoadFromStream to
 * Importar, then ends with Resumo. Importar checks every line before the first write, finds the
 * establishment and contract of each group and queues its totals with GravarLinha. GravarPendentes
 * writes the queue as one batch, or row by row if the batch is refused. Each outcome has its own
 * text and counter, which Resumo shows and clears.
 */
#include "staffdesk/declarations/others/nmoxDPImportSXPIS.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/DBErros.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Painel.h"
#include "wagebase/salarypayment/MascaraTexto.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

// The income event is required and enabled just when RendOutroEvento is 1, and cleared otherwise;
// ValidarDado applies the same rule again before the run.
const pl::ParamItemDef kForm[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Hint = "Código da Empresa", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Consult = "nmoxDCPeriodoCalculo",
     .ConsultFields = "CodigoPerCalculo", .Hint = "Código do Período de Cálculo", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CodigoEvento", .Caption = "Evento", .Consult = "nmoxDCEventoMenor1000", .Hint = "Código do Evento",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "RendOutroEvento", .Caption = "Rendimento em Outro Evento", .Dicionario = "DICSIMNAO"},
    {.Alias = "CodigoEventoRend", .Caption = "Evento Rendimento", .Dicionario = "CODIGOEVENTO",
     .Consult = "nmoxDCEventoMenor1000", .Tipo = TnTipoValor::Inteiro, .ExprRequired = "IGUAL ( RENDOUTROEVENTO, 1)",
     .ExprEnabled = "IGUAL ( RENDOUTROEVENTO, 1)", .ExprClear = "NOT(IGUAL ( RENDOUTROEVENTO, 1))"},
    {.Alias = "NomeArq", .Caption = "Caminho/Nome do arquivo", .Dicionario = "DICARQUIVOABRIR",
     .Hint = "Caminho/Nome do arquivo que será importado"},
};

// Positions of the fixed-width line, 1-based, counted in bytes (the file is
// single-byte); a line too short gives what it has.
std::string Pos(std::string_view linha, std::size_t inicio, std::size_t tamanho) {
  // inicio has to be 1 or more. A start beyond the end gives an empty text and a field cut short
  // gives the rest: from "ABCDE", start 4 and length 5 give "DE".
  if (inicio - 1 >= linha.size()) return {};
  return std::string(linha.substr(inicio - 1, tamanho));
}

// Bytes 12 to 37 hold the registration (14), its type (1) and the PIS (11), so equal keys mean the
// same person under the same employer registration.
std::string Chave(std::string_view linha) { return pl::UpperCase(Pos(linha, 12, 26)); }

// An empty text does not count as digits, so a field missing from a short line is refused by the
// callers. The unsigned char matters: isdigit is undefined for the negative values that accented
// bytes may have as plain char.
bool Digitos(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string SoDigitos(std::string_view s) {
  std::string r;
  for (unsigned char c : s)
    if (std::isdigit(c)) r += static_cast<char>(c);
  return r;
}

// Reads day, month and year from bytes 100 to 107. The digits are checked before stoi, which would
// throw on other text, and TryEncodeDate then refuses days that do not exist, such as 31 February.
bool DataNascimento(std::string_view linha, pl::TDateTime& data) {
  const std::string dia = Pos(linha, 100, 2), mes = Pos(linha, 102, 2), ano = Pos(linha, 104, 4);
  if (dia.size() != 2 || mes.size() != 2 || ano.size() != 4 || !Digitos(dia) || !Digitos(mes) || !Digitos(ano))
    return false;
  return pl::TryEncodeDate(std::stoi(ano), std::stoi(mes), std::stoi(dia), data);
}

// The name is converted from the single-byte code page only when its bytes are not valid UTF-8, so
// that a UTF-8 name is not converted twice.
std::string Nome(std::string_view linha) {
  std::string nome = pl::Trim(Pos(linha, 60, 40));
  return pl::Utf8Valido(nome) ? nome : pl::Cp1252ToUtf8(nome);
}

const char* const kFimLinha = "\r\n";

}  // namespace

// The last two digits are cents: "0000123456" gives 1234.56. Dots are dropped and spaces around
// the number are accepted, but a comma or a blank field gives false and leaves valor unchanged.
// Ten bytes at most are read, so stoll cannot overflow.
bool ValorLinhaSXPIS(std::string_view linha, double& valor) {
  std::string campo = Pos(linha, 125, 10);
  campo.erase(std::remove(campo.begin(), campo.end(), '.'), campo.end());
  campo = pl::Trim(campo);
  if (!Digitos(campo)) return false;
  valor = static_cast<double>(std::stoll(campo)) / 100.0;
  return true;
}

// One line of the file, read and checked before anything is written.
struct TnmoxDPImportSXPIS::Linha {
  std::string Chave;
  // The raw line is kept because Importar still cuts the registration, PIS, name and income mark
  // from it after sorting.
  std::string Texto;
  // The digit at position 26 plus one, which is the numbering compared with TIPOINSCR: "2" in the
  // file becomes 3.
  int Tipo = 0;
  double Valor = 0;
  pl::TDateTime Nascimento = 0;
};

TnmoxDPImportSXPIS::TnmoxDPImportSXPIS() = default;
TnmoxDPImportSXPIS::~TnmoxDPImportSXPIS() = default;

void TnmoxDPImportSXPIS::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                          const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "110 Arquivos";
  a.SetCaption("Importação SXPIS - 14º Salário ");
  a.MenuIndex = 100;
}

std::span<const pl::ParamItemDef> TnmoxDPImportSXPIS::FormParams() const { return kForm; }

void TnmoxDPImportSXPIS::DataModuleCreate() {
  TnDMDeclaracao::DataModuleCreate();
  SetMsgTreeExibir(true);
}

void TnmoxDPImportSXPIS::DataModuleDestroy() {
  FStr.reset();
  TnDMDeclaracao::DataModuleDestroy();
}

void TnmoxDPImportSXPIS::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnDMDeclaracao::DepoisConfigurar(form);
  SetControlValues("CodigoEmpresa", pl::PegarValorExternalVar("gCodigoEmpresa"));
  // A blank or zero period in the session is not copied, so it does not replace what the form
  // already shows.
  const std::string periodo = pl::Trim(pl::PegarValorExternalVar("gCodigoPerCalculo"));
  if (!periodo.empty() && periodo != "0") SetControlValues("CodigoPerCalculo", periodo);
}

void TnmoxDPImportSXPIS::ValidarDado() {
  TnDMDeclaracao::ValidarDado();
  if (Inteiro("CodigoEmpresa") < 1) throw pl::EnParam(Item("CodigoEmpresa"), "Código da Empresa inválido!");
  if (Inteiro("CodigoEvento") < 1) throw pl::EnParam(Item("CodigoEvento"), "Código do Evento Inválido!");
  // The income event is blanked when it does not apply, so a number left from an earlier choice is
  // not carried into the run.
  if (pl::Trim(Param("RendOutroEvento")) != "1") {
    SetControlValues("CodigoEventoRend", "");
  } else {
    if (Inteiro("CodigoEventoRend") < 1) throw pl::EnParam(Item("CodigoEventoRend"), "Evento Rendimento inválido!");
    // GravarPendentes tells rows apart by contract and event, so using one event for both totals
    // would give a contract two rows with the same key.
    if (Inteiro("CodigoEventoRend") == Inteiro("CodigoEvento"))
      throw pl::EnParam(Item("CodigoEventoRend"), "O Código Evento de Rendimento deve ser diferente do Código Evento!");
  }
  if (Inteiro("CodigoPerCalculo") < 1)
    throw pl::EnParam(Item("CodigoPerCalculo"), "Código do Período de Cálculo Inválido!");
  if (pl::Trim(Param("NomeArq")).empty())
    throw pl::EnParam(Item("NomeArq"), "Favor informar o nome de geração do arquivo!");
}

void TnmoxDPImportSXPIS::Executar() {
  TnDMDeclaracao::Executar();
  DoProcess();
}

void TnmoxDPImportSXPIS::DoProcess() {
  // Resumo also clears these, but a run that ended in an error did not get that far, and its
  // remains would show up in the next summary.
  FImportados.clear();
  FKeyViolation.clear();
  FNaoImportInscr.clear();
  FNaoImportFunc.clear();
  FErrosDesconhecidos.clear();
  FcImportados = FcKeyViolation = FcNaoImportInscr = FcNaoImportFunc = FcErrosDesconhecidos = 0;
  FPendentes.clear();
  // Releases the establishments when DoProcess ends, whether normally or through an exception.
  struct Liberar {
    std::unique_ptr<pl::TnClientDataSet>& ds;
    ~Liberar() { ds.reset(); }
  } liberar{curPerCalc};
  // Company and period are fixed, so the rows differ by registration and type: one for each
  // distinct pair among the company's establishments.
  curPerCalc = pl::ExecutarSQL(
      "SELECT DISTINCT PCC.CODIGOEMPRESA, PCC.CODIGOPERCALCULO, E.INSCRFEDERAL, E.TIPOINSCR "
      "FROM PERIODOCALCULO PCC JOIN ESTAB E ON E.CODIGOEMPRESA = PCC.CODIGOEMPRESA "
      "WHERE PCC.CODIGOEMPRESA = :PCODIGOEMPRESA AND PCC.CODIGOPERCALCULO = :PCODIGOPERCALCULO "
      "ORDER BY E.INSCRFEDERAL, E.TIPOINSCR",
      pl::VarArrayOf({Inteiro("CodigoEmpresa"), Inteiro("CodigoPerCalculo")}));
  LoadFromFile(pl::Trim(Param("NomeArq")));
  Resumo();
}

void TnmoxDPImportSXPIS::LoadFromFile(const std::string& nomeArq) {
  std::string conteudo;
  try {
    conteudo = pl::LerArquivo(nomeArq);
  } catch (const std::exception& e) {
    // The error is thrown again with the file's name, as the original message may not say which
    // file failed.
    throw pl::Exception("Não foi possível ler o arquivo \"" + nomeArq + "\": " + e.what());
  }
  LoadFromStream(conteudo);
}

void TnmoxDPImportSXPIS::LoadFromStream(std::string_view conteudo) {
  if (!FStr) FStr = std::make_unique<std::vector<std::string>>();
  FStr->clear();
  std::size_t i = 0;
  while (i < conteudo.size()) {
    // Accepts both "\n" and "\r\n", and a last line without a break. Empty lines are kept so that
    // positions in FStr match the file's line numbers, while a break at the very end adds no extra
    // line.
    std::size_t fim = conteudo.find('\n', i);
    if (fim == std::string_view::npos) fim = conteudo.size();
    std::string_view l = conteudo.substr(i, fim - i);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    FStr->emplace_back(l);
    i = fim + 1;
  }
  Importar();
}

void TnmoxDPImportSXPIS::Importar() {
  const bool rendOutro = pl::Trim(Param("RendOutroEvento")) == "1";
  const int evento = Inteiro("CodigoEvento");
  const int eventoRend = Inteiro("CodigoEventoRend");

  // Every line is read and checked first: a malformed one refuses the file
  // and nothing is written.
  std::vector<Linha> linhas;
  if (FStr) {
    for (std::size_t n = 0; n < FStr->size(); ++n) {
      const std::string& texto = (*FStr)[n];
      // Blank lines are skipped here while n goes on counting, so the number in an error message
      // is still the line's place in the file.
      if (pl::Trim(texto).empty()) continue;
      const std::string prefixo = "Linha " + std::to_string(n + 1) + ": ";
      Linha l;
      l.Texto = texto;
      l.Chave = Chave(texto);
      const std::string tipo = Pos(texto, 26, 1);
      if (!Digitos(tipo)) throw pl::Exception(prefixo + "tipo de inscrição inválido na posição 26");
      l.Tipo = tipo[0] - '0' + 1;
      if (!DataNascimento(texto, l.Nascimento))
        throw pl::Exception(prefixo + "data de nascimento inválida nas posições 100 a 107");
      if (!ValorLinhaSXPIS(texto, l.Valor)) throw pl::Exception(prefixo + "valor inválido nas posições 125 a 134");
      linhas.push_back(std::move(l));
    }
  }
  // Sorting brings the lines of one key together, which the loop below relies on. It is stable so
  // that the first line of a group, whose name and birth date are used, is the one that came first
  // in the file.
  std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) { return a.Chave < b.Chave; });

  // The rows go in the run's transaction, each under a save point so that
  // a refused row neither undoes the others nor stops the run.
  pl::TTransacao transacao;
  // The contracts of each company, by PIS and birth date, read once.
  std::map<int, std::unordered_map<std::string, int>> porEmpresa;
  // Returns a reference into the map, which stays valid as further companies are added because
  // std::map does not move its elements.
  auto ContratosDaEmpresa = [&](int codigo) -> std::unordered_map<std::string, int>& {
    auto it = porEmpresa.find(codigo);
    if (it != porEmpresa.end()) return it->second;
    auto& m = porEmpresa[codigo];
    auto ds = pl::ExecutarSQL("Funcionario15", pl::Variant(codigo));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // A contract without a birth date could not be matched by the key, so it is left out.
      if (ds->FieldByName("DATANASC")->IsNull()) continue;
      // The key is the PIS digits, a bar and the date as a whole number, without its time part.
      // The search further down builds its key the same way, and the two have to stay alike.
      const std::string chave = SoDigitos(ds->FieldByName("PISFUNC")->AsString()) + "|" +
                                pl::IntToStr(static_cast<std::int64_t>(ds->FieldByName("DATANASC")->AsDateTime()));
      // emplace keeps the entry already there, so when two contracts share PIS and birth date the
      // first one the query returns is used.
      m.emplace(chave, ds->FieldByName("CODIGOFUNCCONTR")->AsInteger());
    }
    return m;
  };
  bool encontrado = false;
  int empresa = 0, contrato = 0, perCalculo = 0;
  std::string nome;
  double total = 0, totalRend = 0;
  // Closes the current group by queuing its totals. A group without a contract is ignored, and a
  // total of zero gives no row, so one person yields none, one or two rows.
  auto gravarTotais = [&] {
    if (!encontrado) return;
    if (totalRend > 0) {
      GravarLinha(empresa, contrato, eventoRend, perCalculo, totalRend, nome);
      totalRend = 0;
    }
    if (total > 0) {
      GravarLinha(empresa, contrato, evento, perCalculo, total, nome);
      total = 0;
    }
  };
  // Points into linhas, which no longer changes after the sort, so the pointer stays valid through
  // the loop.
  const std::string* chaveAnterior = nullptr;
  for (const Linha& l : linhas) {
    // An "R" at position 124 counts only when a separate income event was chosen; otherwise its
    // amount joins the main total. The position lies outside the key, so one group may hold both
    // kinds.
    const bool rend = rendOutro && Pos(l.Texto, 124, 1) == "R";
    // A further line of the same group just adds its amount: 100.00 plain and 50.00 marked "R"
    // leave total at 100 and totalRend at 50. If the group's first line was rejected, the others
    // are passed over, so a rejection is listed once per person and not per line.
    if (chaveAnterior && *chaveAnterior == l.Chave) {
      if (encontrado) (rend ? totalRend : total) += l.Valor;
      continue;
    }
    // The previous group has to be queued before its contract, name and totals are overwritten
    // below.
    gravarTotais();
    chaveAnterior = &l.Chave;
    total = totalRend = 0;
    encontrado = false;
    // The formatted registration and PIS are for the messages; the searches below compare plain
    // digits.
    const std::string inscricao = pl::FormatarInscrFederal(l.Tipo == 3 ? 2 : 1, Pos(l.Texto, 12, 14));
    const std::string pisDigitos = SoDigitos(Pos(l.Texto, 27, 11));
    const std::string pisExibicao = nFormatStr(::kMascaraPIS, std::string_view(pisDigitos));
    const std::string digitosInscr = SoDigitos(Pos(l.Texto, 12, 14));
    bool achou = false;
    for (curPerCalc->First(); !curPerCalc->Eof(); curPerCalc->Next()) {
      if (curPerCalc->FieldByName("TIPOINSCR")->AsInteger() != l.Tipo) continue;
      const std::string gravada = SoDigitos(curPerCalc->FieldByName("INSCRFEDERAL")->AsString());
      // Both sides are filled with zeros to 14 digits, so a registration stored as "1234567000189"
      // matches "01234567000189" in the file. An empty stored one is excluded, as it would
      // otherwise match a field without digits. The min keeps the unsigned subtraction from
      // wrapping on longer texts.
      if (!gravada.empty() && std::string(14 - std::min<std::size_t>(14, gravada.size()), '0') + gravada ==
                                  std::string(14 - std::min<std::size_t>(14, digitosInscr.size()), '0') + digitosInscr) {
        achou = true;
        break;
      }
    }
    if (!achou) {
      // encontrado is still false at this point, so the remaining lines of the group add nothing
      // and gravarTotais queues nothing for it.
      FNaoImportInscr += inscricao + "  " + pisExibicao + kFimLinha;
      ++FcNaoImportInscr;
      continue;
    }
    empresa = curPerCalc->FieldByName("CODIGOEMPRESA")->AsInteger();
    perCalculo = curPerCalc->FieldByName("CODIGOPERCALCULO")->AsInteger();
    nome = Nome(l.Texto);
    auto& contratos = ContratosDaEmpresa(empresa);
    const auto achado = contratos.find(pisDigitos + "|" + pl::IntToStr(static_cast<std::int64_t>(l.Nascimento)));
    if (achado == contratos.end()) {
      FNaoImportFunc += pl::Preencher("0", pl::IntToStr(empresa), 4) + " " + pl::Space(6) +
                        pl::DateToStr(l.Nascimento) + " " + pl::Space(5) + pisExibicao + " " + pl::Space(5) +
                        pl::Space(6) + " - " + pl::Preencher(" ", nome, 40) + kFimLinha;
      ++FcNaoImportFunc;
      continue;
    }
    encontrado = true;
    contrato = achado->second;
    (rend ? totalRend : total) += l.Valor;
  }
  // No later key closes the last group, so it is queued here, before the pending rows are written.
  gravarTotais();
  GravarPendentes();
  transacao.Commit();
}

void TnmoxDPImportSXPIS::GravarLinha(int empresa, int contrato, int evento, int perCalculo, double valor,
                                     const std::string& nome) {
  // The report text is composed now because the queue does not keep the name; the same text later
  // goes to whichever list the row ends up in.
  FPendentes.push_back({empresa, contrato, evento, perCalculo, valor,
                        pl::Preencher("0", pl::IntToStr(empresa), 4) + " " + pl::Space(6) +
                            pl::Preencher(" ", pl::IntToStr(contrato), 6) + " - " + pl::Preencher(" ", nome, 40)});
}

void TnmoxDPImportSXPIS::GravarPendentes() {
  // The values stand in the order the stored statement EventoVariavelIns takes them, so the two
  // have to change together.
  auto valores = [](const Pendente& r) {
    return std::vector<pl::Variant>{r.Empresa, r.PerCalculo, r.Contrato, r.Evento, 1, 0.0, r.Valor, 3,
                                    pl::Variant::Null(), pl::Variant::Null(), pl::Variant::Null(),
                                    std::string("0")};
  };
  // The rows that already exist are told apart first, with one query per
  // company and period; the others go as one batch.
  std::map<std::pair<int, int>, std::set<std::pair<int, int>>> existentes;
  // Holds pointers into FPendentes, so nothing may be added to that list until the writing is
  // over.
  std::vector<const Pendente*> novos;
  for (const Pendente& r : FPendentes) {
    auto chave = std::make_pair(r.Empresa, r.PerCalculo);
    auto it = existentes.find(chave);
    if (it == existentes.end()) {
      it = existentes.emplace(chave, std::set<std::pair<int, int>>{}).first;
      auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, CODIGOEVENTO FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = "
                                ":CODIGOEMPRESA AND CODIGOPERCALCULO = :CODIGOPERCALCULO AND SEQ = 1",
                                pl::VarArrayOf({r.Empresa, r.PerCalculo}));
      for (ds->First(); !ds->Eof(); ds->Next())
        it->second.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
    }
    // A row already stored is reported and not updated. The set is not extended with queued rows,
    // so two queued rows for the same contract and event both go on to the insert, and a refusal
    // by the database is then sorted out row by row below.
    if (it->second.count({r.Contrato, r.Evento})) {
      FKeyViolation += r.Texto + kFimLinha;
      ++FcKeyViolation;
    } else {
      novos.push_back(&r);
    }
  }
  std::vector<std::vector<pl::Variant>> lote;
  for (const Pendente* r : novos) lote.push_back(valores(*r));
  if (!lote.empty()) {
    pl::TSavePoint ponto;
    try {
      pl::ExecutarSQLLote("EventoVariavelIns", lote);
      // The rows are listed as imported after the insert has succeeded and the save point is
      // released, so a refused batch leaves no entries in that list.
      ponto.Liberar();
      for (const Pendente* r : novos) {
        FImportados += r->Texto + kFimLinha;
        ++FcImportados;
      }
      // An emptied batch is the sign of success tested below; it is also empty when there was no
      // new row to write.
      lote.clear();
    } catch (const std::exception&) {
      // Takes back whatever part of the batch went in; otherwise the retry would collide with its
      // own rows.
      ponto.Desfazer();
    }
  }
  if (lote.empty()) {
    FPendentes.clear();
    return;
  }
  // A row of the batch was refused: each row on its own, under its save
  // point, so that every refusal is listed and the others are written.
  for (const Pendente* r : novos) {
    pl::TSavePoint ponto;
    try {
      pl::ExecutarSQLLote("EventoVariavelIns", std::vector<std::vector<pl::Variant>>{valores(*r)});
      ponto.Liberar();
      FImportados += r->Texto + kFimLinha;
      ++FcImportados;
    } catch (const std::exception& e) {
      ponto.Desfazer();
      // A duplicate key found by the database joins the same list as the rows recognised
      // beforehand; other errors are listed apart with their message.
      if (pl::ErroBanco(e) == pl::neKeyViolation || pl::ErroBanco(e) == pl::neIndexUnico) {
        FKeyViolation += r->Texto + kFimLinha;
        ++FcKeyViolation;
      } else {
        FErrosDesconhecidos += r->Texto + " " + e.what() + kFimLinha;
        ++FcErrosDesconhecidos;
      }
    }
  }
  FPendentes.clear();
}

void TnmoxDPImportSXPIS::Resumo() {
  MsgTree(pl::ntMsgInformacao, "Resumo da Importação do PIS");
  // A group without entries is not shown. Otherwise a heading with the count is added first, and
  // its node is passed on with the list of rows.
  auto grupo = [&](const std::string& texto, const std::string& titulo, int conta, int tipo) {
    if (texto.empty()) return;
    pl::TnNoMsg no = MsgTree(tipo, titulo + pl::IntToStr(conta));
    MsgTree(pl::ntMsgInformacao, texto, no);
  };
  grupo(FImportados, "Importados Total: ", FcImportados, pl::ntMsgConfirmacao);
  grupo(FKeyViolation, "Não Importados por já existirem. Total: ", FcKeyViolation, pl::ntMsgErro);
  grupo(FNaoImportInscr, "Não Importados pela Inscrição Federal. Total: ", FcNaoImportInscr, pl::ntMsgErro);
  grupo(FNaoImportFunc, "Não Importados pela Data de Nascimento ou PIS do Funcionário. Total: ", FcNaoImportFunc,
        pl::ntMsgErro);
  grupo(FErrosDesconhecidos, "Não Importados por motivos desconhecidos. Total: ", FcErrosDesconhecidos,
        pl::ntMsgInformacao);
  // The total counts rows for written or refused events and groups for unmatched people, not lines
  // of the file: three lines of one person on a single event count as 1, and as 2 when part of
  // them goes to the income event.
  MsgTree(pl::ntMsgConfirmacao,
          "Processo concluído! Total processado: " +
              pl::IntToStr(FcImportados + FcKeyViolation + FcNaoImportInscr + FcNaoImportFunc + FcErrosDesconhecidos));
  FImportados.clear();
  FKeyViolation.clear();
  FNaoImportInscr.clear();
  FNaoImportFunc.clear();
  FErrosDesconhecidos.clear();
  FcImportados = FcKeyViolation = FcNaoImportInscr = FcNaoImportFunc = FcErrosDesconhecidos = 0;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPImportSXPIS);
