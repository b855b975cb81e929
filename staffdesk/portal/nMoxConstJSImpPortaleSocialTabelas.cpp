// The page scripts of the table-event steps. Each reports back through
// external.Notificar with a "|"-separated text; a missing element reports
// "ERROJS|...".
#include <cstdio>
#include <initializer_list>
#include <string>

#include "staffdesk/portal/nMoxImpPortaleSocialEtapa.h"

namespace staffdesk {

std::string TextoJS(std::string_view texto) {
  std::string r = "'";
  for (unsigned char c : texto) {
    switch (c) {
      case '\\': r += "\\\\"; break;
      case '\'': r += "\\'"; break;
      case '"': r += "\\\""; break;
      case '<': r += "\\x3c"; break;
      case '>': r += "\\x3e"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char b[8];
          std::snprintf(b, sizeof b, "\\x%02x", c);
          r += b;
        } else {
          r += static_cast<char>(c);
        }
    }
  }
  return r + "'";
}

namespace {

using JS = TnMoxConstJSImpPortaleSocialEventos;

std::string Notificar(const std::string& expressao) { return "external.Notificar(" + expressao + ");"; }

std::string Ir(std::string_view caminho) {
  return "window.location.href=" + TextoJS(HostPortaleSocial() + std::string(caminho)) + ";";
}

// Clicks the first element the selector finds.
std::string Clicar(std::string_view seletor, std::string_view falta) {
  return "(function(){var b=document.querySelector(" + TextoJS(seletor) + ");if(b){b.click();}else{" +
         Notificar(TextoJS("ERROJS|" + std::string(falta))) + "}})();";
}

// Clicks the link of the row `indice` of the listing (0 is the header).
std::string ClicarLinha(std::string_view seletorLinhas, std::string_view indice) {
  return "(function(){var l=document.querySelectorAll(" + TextoJS(seletorLinhas) + ");var i=parseInt(" +
         TextoJS(indice) + ",10);if(i>=0&&i<l.length){var a=l[i].querySelector('a');(a||l[i]).click();}else{" +
         Notificar("'POSICAO_REGISTRO_INVALIDA|'") + "}})();";
}

// "QTDE_REGISTROS|n": the rows of the listing.
std::string Quantidade(std::string_view seletorLinhas) {
  return "(function(){" + Notificar("'QTDE_REGISTROS|'+document.querySelectorAll(" + TextoJS(seletorLinhas) +
                                    ").length") + "})();";
}

// "DADOS|v1|v2|...": the fields of the record shown, by their ids, in order;
// a "|" inside a value becomes a space so the fields stay apart.
std::string Dados(std::initializer_list<const char*> ids) {
  std::string lista;
  for (const char* id : ids) lista += (lista.empty() ? "" : ",") + TextoJS(id);
  return "(function(){var ids=[" + lista +
         "];var v=ids.map(function(i){var e=document.getElementById(i);if(!e)return '';"
         "var t=(e.value!==undefined&&e.value!==null&&e.tagName!=='SPAN'&&e.tagName!=='DIV')?e.value:e.textContent;"
         "return String(t||'').trim().replace(/\\|/g,' ');});" +
         Notificar("'DADOS|'+v.join('|')") + "})();";
}

// Types `caractere` into the search box; the autocompletion's answer is a
// page of its own (see Codigos).
std::string FiltrarCodigos(std::string_view caixa, std::string_view caractere) {
  return "(function(){var c=document.querySelector(" + TextoJS(caixa) + ");if(c){c.value=" + TextoJS(caractere) +
         ";c.dispatchEvent(new Event('input',{bubbles:true}));c.dispatchEvent(new KeyboardEvent('keyup',{bubbles:"
         "true}));}else{" + Notificar("'ERROJS|Caixa de pesquisa não encontrada'") + "}})();";
}

// "CODIGOS|a;b;c" from the autocompletion's answer, "SEM_CODIGOS|" when empty.
std::string Codigos() {
  return "(function(){var t=document.body?document.body.innerText:'';var l=[];try{var j=JSON.parse(t);"
         "(j||[]).forEach(function(x){var c=(x&&(x.codigo||x.Codigo||x.value||x.id))||x;if(c!==undefined&&c!==null)"
         "l.push(String(c).replace(/[|;]/g,' ').trim());});}catch(e){}l=l.filter(function(x){return x.length>0;});"
         "if(l.length){" + Notificar("'CODIGOS|'+l.join(';')") + "}else{" + Notificar("'SEM_CODIGOS|'") + "}})();";
}

std::string FiltrarRegistro(std::string_view caixa, std::string_view botao, std::string_view codigo) {
  return "(function(){var c=document.querySelector(" + TextoJS(caixa) + ");var b=document.querySelector(" +
         TextoJS(botao) + ");if(c&&b){c.value=" + TextoJS(codigo) + ";b.click();}else{" +
         Notificar("'ERROJS|Filtro da listagem não encontrado'") + "}})();";
}

// The listing's rows with its header row first: a count of n rows is n-1
// records, opened by the indexes n-1 down to 1.
const char* const kLinhas = "table.listagem tr";

}  // namespace

std::string JS::GetJSTempoLimiteEvento() {
  // One timer per page: a new page load replaces it.
  return "(function(){if(window.__tempoLimite){clearTimeout(window.__tempoLimite);}window.__tempoLimite="
         "setTimeout(function(){" + Notificar("'TEMPOESTOURADO|'") + "},60000);})();";
}

std::string JS::GetJSBotaoExibirCompleto() { return Clicar("#btnExibirCompleto,.exibir-completo", "Botão Exibir Completo não encontrado"); }
std::string JS::GetJSBotaoEditar() { return Clicar("#btnEditar,.botao-editar", "Botão Editar não encontrado"); }
std::string JS::GetJSBotaoCancelar() { return Clicar("#btnCancelar,.botao-cancelar", "Botão Cancelar não encontrado"); }
std::string JS::GetJSBotaoVoltar() { return Clicar("#btnVoltar,.botao-voltar", "Botão Voltar não encontrado"); }

// --- S-1000 -----------------------------------------------------------------------------
std::string JS::GetJSAcessarGrupoS1000() { return Ir("/portal/ConsultaObrigatoriedade"); }
std::string JS::GetJSGrupoS1000() {
  return "(function(){var e=document.getElementById('grupoObrigatoriedade');var g=e?(e.textContent||'').replace(/"
         "\\D/g,''):'';if(g){" + Notificar("'GRUPO|'+g") + "}else{" +
         Notificar("'ERROJS|Grupo do empregador não encontrado'") + "}})();";
}
std::string JS::GetJSAcessarInicioS1000() { return Ir("/portal/Empregador/CadastroCompleto"); }
std::string JS::GetJSBotaoHistoricoS1000() { return Clicar("#btnHistorico,.botao-historico", "Botão Histórico não encontrado"); }
std::string JS::GetJSQuantidadeRegistrosS1000() { return Quantidade(kLinhas); }
std::string JS::GetJSProximoRegistroS1000(std::string_view indice) { return ClicarLinha(kLinhas, indice); }
std::string JS::GetJSDadosS1000() {
  return Dados({"iniValid", "fimValid", "nmRazao", "classTrib", "indCoop", "indConstr", "indDesFolha",
                "indOptRegEletron", "indEntEd", "indEtt", "nrRegEtt", "ideMinLei", "nrCertif", "dtEmisCertif",
                "dtVencCertif", "nrProtRenov", "dtProtRenov", "dtDou", "pagDou", "nmCtt", "cpfCtt", "foneFixo",
                "foneCel", "email", "indAcordoIsenMulta", "indSitPJ", "cnpjEFR", "nrSiafi", "indSitPF", "ideEFR"});
}

// --- S-1005 -----------------------------------------------------------------------------
std::string JS::GetJSAcessarInicioS1005() { return Ir("/portal/EstabelecimentoObra/CadastroCompleto"); }
std::string JS::GetJSAcessarTodosCNPJS1005() { return Clicar("#filtroTodosCnpj", "Filtro de CNPJ não encontrado"); }
std::string JS::GetJSAcessarTodosCNOS1005() { return Clicar("#filtroTodosCno", "Filtro de CNO não encontrado"); }
std::string JS::GetJSQuantidadeRegistrosS1005() { return Quantidade(kLinhas); }
std::string JS::GetJSProximoRegistroS1005(std::string_view indice) { return ClicarLinha(kLinhas, indice); }
std::string JS::GetJSDadosS1005() {
  return Dados({"tpInsc", "nrInsc", "nmEstab", "iniValid", "fimValid", "cnaePrep", "aliqRat", "fap", "procAdmJudRat",
                "codSuspRat", "tpProcRat", "procAdmJudFap", "nrProcRat", "codSuspFap", "tpProcFap", "nrProcFap",
                "tpCaepf", "indSubstPatrObra", "regPt", "contApr", "nrProcJudApr", "contEntEd", "contPCD",
                "contCota", "cnpjResp", "nrProcJudCota", "codSuspCota", "indEmprConstr", "observacao"});
}

// --- S-1020 -----------------------------------------------------------------------------
std::string JS::GetJSFiltrarCodigosS1020(std::string_view c) { return FiltrarCodigos("#codLotacaoPesquisa", c); }
std::string JS::GetJSGetCodigosS1020() { return Codigos(); }
std::string JS::GetJSAcessarInicioS1020() { return Ir("/portal/Lotacao/CadastroCompleto"); }
std::string JS::GetJSFiltrarRegistroS1020(std::string_view c) {
  return FiltrarRegistro("#codLotacaoPesquisa", "#btnPesquisar", c);
}
std::string JS::GetJSQuantidadeRegistrosS1020() { return Quantidade(kLinhas); }
std::string JS::GetJSProximoRegistroS1020(std::string_view indice) { return ClicarLinha(kLinhas, indice); }
std::string JS::GetJSDadosS1020() {
  return Dados({"codLotacao", "iniValid", "fimValid", "tpLotacao", "tpInsc", "nrInsc", "fpas", "codTercs",
                "codTercsSusp", "tpInscContrat", "nrInscContrat", "tpInscProp", "nrInscProp", "nrProcJud", "codSusp",
                "indTpInscEmpreg", "cnpjOpPortuario"});
}

// --- S-1030 -----------------------------------------------------------------------------
std::string JS::GetJSFiltrarCodigosS1030(std::string_view c) { return FiltrarCodigos("#codCargoPesquisa", c); }
std::string JS::GetJSGetCodigosS1030() { return Codigos(); }
std::string JS::GetJSAcessarInicioS1030() { return Ir("/portal/Cargo/CadastroCompleto"); }
std::string JS::GetJSFiltrarRegistroS1030(std::string_view c) {
  return FiltrarRegistro("#codCargoPesquisa", "#btnPesquisar", c);
}
std::string JS::GetJSProximoRegistroS1030() { return ClicarLinha(kLinhas, "1"); }
std::string JS::GetJSDadosS1030() {
  return Dados({"codCargo", "iniValid", "fimValid", "nmCargo", "codCBO", "acumCargo", "contagemEsp", "dedicExcl",
                "nrLei"});
}

// --- S-1040 -----------------------------------------------------------------------------
std::string JS::GetJSFiltrarCodigosS1040(std::string_view c) { return FiltrarCodigos("#codFuncaoPesquisa", c); }
std::string JS::GetJSGetCodigosS1040() { return Codigos(); }
std::string JS::GetJSAcessarInicioS1040() { return Ir("/portal/Funcao/CadastroCompleto"); }
std::string JS::GetJSFiltrarRegistroS1040(std::string_view c) {
  return FiltrarRegistro("#codFuncaoPesquisa", "#btnPesquisar", c);
}
std::string JS::GetJSQuantidadeRegistrosS1040() { return Quantidade(kLinhas); }
std::string JS::GetJSProximoRegistroS1040(std::string_view indice) { return ClicarLinha(kLinhas, indice); }
std::string JS::GetJSDadosS1040() {
  return Dados({"codFuncao", "iniValid", "fimValid", "dscFuncao", "codCBO", "complemento1", "complemento2",
                "indFuncaoConf", "observacao"});
}

}  // namespace staffdesk
